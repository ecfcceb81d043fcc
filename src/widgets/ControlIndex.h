#pragma once
// Finds the window's controls by objectName, ignoring letter case, as the
// editors and the layout pass build the names at run time (prefix, inner
// part, channel suffix). A missing name or a control of another class gives
// null: the caller ends quietly.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace marlo {

class ControlIndex
{
public:
    // Indexes every named descendant of `root` (and `root` itself).
    void Rebuild(QObject *root);
    // Adds one object (and its named descendants) built after the last Rebuild.
    void Add(QObject *object);

    QObject *FindObject(const QString &name) const;
    template <class T>
    T *Find(const QString &name) const
    {
        return qobject_cast<T *>(FindObject(name));
    }
    int Size() const { return int(m_byName.size()); }

private:
    void addOne(QObject *object);
    QHash<QString, QPointer<QObject>> m_byName; // lower-case name -> control
};

} // namespace marlo
