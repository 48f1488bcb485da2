#pragma once

#include "app/pages/search/model/searchprogramgroup.h"

#include <QString>
#include <vector>

class QWidget;
struct Program;

// The state of one programme card of the search page: its texts, its groups, the selected group
// and how many episode cells show. Groups of 20 episodes or more start folded to 19 cells and
// "展开".
class ZLVSearchProgramViewModel final {
public:
    static constexpr int kFoldedCount = 20;
    static constexpr int kCellsPerRow = 10;
    static constexpr int kRowHeight = 74;
    // The card's height without its episode grid.
    static constexpr int kCardBaseHeight = 150;

    explicit ZLVSearchProgramViewModel(const Program &program);

    QString programName;
    QString programDesc;
    QString imageUrl;
    QString itemId;
    QString skipType;
    std::vector<SearchProgramGroup> groups;
    int anthologyHeight = 0;
    bool isShowExpand = false;
    int selectedGroupIndex = 0;
    int showAnthologyCount = 0;

    void updateLayout();
    void clickGroupButton(int index);
    void clickExpandButton();
    // Opens the programme.
    void clickPlayNow(QWidget *context) const;
    // Opens the episode at `index` of the selected group.
    void clickAnthology(QWidget *context, int index) const;

    [[nodiscard]] int cardHeight() const { return anthologyHeight + kCardBaseHeight; }

private:
    [[nodiscard]] const SearchProgramGroup *selectedGroup() const;
    [[nodiscard]] static int rowsFor(int cells);
};
