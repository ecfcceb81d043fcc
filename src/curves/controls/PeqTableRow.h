/*
 * Gathers one band row's widget pointers, all null until the table builds the row as their Qt
 * parent; widgets() lists them in column order for whole-row hiding and moving.
 */
#pragma once
// The widgets of one shown band of the table.
#include "curves/controls/PeqTableBase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace marlo {

struct PeqTableBase::Row
{
    QLabel *number = nullptr;
    QLineEdit *freq = nullptr;
    QLineEdit *q = nullptr;
    QLineEdit *gain = nullptr;
    QComboBox *type = nullptr;
    QPushButton *bypass = nullptr;

    std::array<QWidget *, 6> widgets() const { return {number, freq, q, gain, type, bypass}; }
    // The three value boxes, which share one style sheet.
    std::array<QLineEdit *, 3> boxes() const { return {freq, q, gain}; }
};

} // namespace marlo
