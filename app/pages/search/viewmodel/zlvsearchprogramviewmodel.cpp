/*
 * Holds the layout arithmetic and click handling of one programme card. The constructor copies the
 * programme's texts, converts its groups and runs the first layout. A group click stores the index
 * and lays out again, while an expand click overrides the folded values until the next layout.
 * Both work on the group that selectedGroup() finds, and the play clicks hand ids to the method
 * channel.
 */
#include "app/pages/search/viewmodel/zlvsearchprogramviewmodel.h"

#include "app/pages/search/model/program.h"
#include "routes/zlvmethodchannel.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ZLVSearchProgramViewModel::ZLVSearchProgramViewModel(const Program &program)
    : programName(program.programName)
    , programDesc(program.description)
    , imageUrl(program.imageUrl)
    , itemId(program.itemId)
    , skipType(program.skipType) {
    groups.reserve(program.groups.size());
    for (const Group &group : program.groups)
        groups.push_back(SearchProgramGroup::fromGroup(group));
    updateLayout();
}

// Null when there are no groups or the index is out of range, so callers must check before use.
const SearchProgramGroup *ZLVSearchProgramViewModel::selectedGroup() const {
    if (selectedGroupIndex < 0 || std::size_t(selectedGroupIndex) >= groups.size())
        return nullptr;
    return &groups[std::size_t(selectedGroupIndex)];
}

// Rounds up: 23 cells give 2 full rows plus 1 for the remaining 3, so 3.
int ZLVSearchProgramViewModel::rowsFor(int cells) {
    return cells / kCellsPerRow + (cells % kCellsPerRow ? 1 : 0);
}

// Without a selected group the earlier values stay, which after construction means height 0 and a
// card of 150.
void ZLVSearchProgramViewModel::updateLayout() {
    const SearchProgramGroup *group = selectedGroup();
    if (!group)
        return;
    const int count = int(group->videos.size());
    int rows = 0;
    // Exactly 20 videos already fold: 2 rows, height 148, with the expand flag set. With 19 the
    // flag is off, though the height is also 148.
    if (count >= kFoldedCount) {
        showAnthologyCount = kFoldedCount;
        isShowExpand = true;
        rows = 2;
    } else {
        showAnthologyCount = count;
        isShowExpand = false;
        rows = rowsFor(count);
    }
    anthologyHeight = rows * kRowHeight;
    qInfo().noquote() << u"----showAnthologyCount："_s + QString::number(showAnthologyCount);
}

void ZLVSearchProgramViewModel::clickGroupButton(int index) {
    selectedGroupIndex = index;
    // Laying out again folds a group that had been expanded before.
    updateLayout();
}

void ZLVSearchProgramViewModel::clickExpandButton() {
    const SearchProgramGroup *group = selectedGroup();
    if (!group)
        return;
    showAnthologyCount = int(group->videos.size());
    isShowExpand = false;
    // For 45 videos this gives 5 rows and a height of 370.
    anthologyHeight = rowsFor(showAnthologyCount) * kRowHeight;
}

void ZLVSearchProgramViewModel::clickPlayNow(QWidget *context) const {
    ZLVMethodChannel::instance().excuteJumpVideoPlayDetailToOrvex(context, itemId, QString(), skipType);
}

void ZLVSearchProgramViewModel::clickAnthology(QWidget *context, int index) const {
    const SearchProgramGroup *group = selectedGroup();
    if (!group || index < 0 || std::size_t(index) >= group->videos.size())
        return;
    const SearchProgramVideo &video = group->videos[std::size_t(index)];
    ZLVMethodChannel::instance().excuteJumpVideoPlayDetailToOrvex(context, video.itemId, QString(),
                                                                  video.skipType);
}
