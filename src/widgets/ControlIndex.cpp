/*
 * Indexes objects by lower-cased objectName in a hash of QPointers, so lookups ignore case and a
 * deleted control reads back as null.
 */
#include "widgets/ControlIndex.h"

namespace marlo {

void ControlIndex::Rebuild(QObject *root)
{
    m_byName.clear();
    Add(root);
}

void ControlIndex::Add(QObject *object)
{
    if (!object)
        return;
    addOne(object);
    // findChildren searches recursively, so every descendant is indexed, not only direct children.
    for (QObject *child : object->findChildren<QObject *>())
        addOne(child);
}

void ControlIndex::addOne(QObject *object)
{
    const QString name = object->objectName();
    // A duplicate name, in any letter case, replaces the earlier entry, so the last object indexed
    // wins.
    if (!name.isEmpty())
        m_byName.insert(name.toLower(), object);
}

QObject *ControlIndex::FindObject(const QString &name) const
{
    // A missing name gives a default QPointer, whose data() is null.
    return m_byName.value(name.toLower()).data();
}

} // namespace marlo
