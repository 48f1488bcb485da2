/*
 * Gives a page its default section list and a helper that removes one section by kind.
 */
#include "sections/core/uisection/viewmodel/zlvbaseviewmodel.h"

#include <algorithm>

ZLVBaseViewModel::ZLVBaseViewModel(QObject *parent)
    : ZlvChangeNotifier(parent) {}

ZLVBaseViewModel::~ZLVBaseViewModel() = default;

ZLVSectionList &ZLVBaseViewModel::items() {
    return m_items;
}

bool ZLVBaseViewModel::removeFirstSection(ZLVSectionList &sections, const QString &kindTag) {
    const auto it = std::find_if(sections.begin(), sections.end(), [&kindTag](const auto &section) {
        // Null entries are passed over, and later sections of the same kind stay in the list.
        return section && section->kindTag() == kindTag;
    });
    if (it == sections.end())
        return false;
    sections.erase(it);
    return true;
}
