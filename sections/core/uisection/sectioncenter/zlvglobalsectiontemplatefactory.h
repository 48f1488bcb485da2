#pragma once

#include <QLatin1String>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class ZLVGlobalSectionViewModelBase;
class ZLVSectionView;

// Decides, for every block of a home tab, which section shows it, by the block index alone
// (exact, case-sensitive). An unlisted index that contains "AD" or "BANNER" shows nothing; any
// other unlisted index shows a programme grid. Keeps nothing between calls.
class ZLVGlobalSectionTemplateFactory final {
public:
    // A new section view for the block in `viewModel.body()` (a page block, Child) under the key
    // `viewModel.templateKey()`, owned by `parent`; nullptr for keys that show nothing, and for a
    // block that cannot become a section (its "typeId" is not an integer, or the body holds no
    // block), which is said on the console.
    [[nodiscard]] static ZLVSectionView *
    sectionTemplateFactory(const ZLVGlobalSectionViewModelBase &viewModel, QWidget *parent = nullptr);

    // The same decision without a widget: the section's view model is made now, its view only
    // when `make` is called (each call makes a new view). Lets a page know every section's kind
    // before it builds any of them. Absent where sectionTemplateFactory returns nullptr.
    struct Plan {
        QString kindTag;
        std::function<ZLVSectionView *(QWidget *parent)> make;
    };
    [[nodiscard]] static std::optional<Plan> plan(const ZLVGlobalSectionViewModelBase &viewModel);

    // The kind tag of the view that `blockIndex` gets; empty when it shows nothing.
    [[nodiscard]] static QString viewClassFor(const QString &blockIndex);

private:
    ZLVGlobalSectionTemplateFactory() = delete;
};
