#pragma once

#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodelbase.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The sections of a page, in display order. Views hold the view models they show, so a section
// removed from the list lives until its view goes.
using ZLVSectionList = std::vector<std::shared_ptr<ZLVGlobalSectionViewModelBase>>;

// The view model of a page made of sections (the art tab, the art search results). Notifies its
// listeners when the list that items() returns has changed.
class ZLVBaseViewModel : public ZlvChangeNotifier {
    Q_OBJECT
public:
    explicit ZLVBaseViewModel(QObject *parent = nullptr);
    ~ZLVBaseViewModel() override;

    // The page's sections. The base class returns a list of its own, empty at construction; a
    // subclass may return another list instead, and everything that reads the sections goes
    // through this accessor.
    [[nodiscard]] virtual ZLVSectionList &items();

    // Starts loading the page's data; `parmas` is a map of text keys, absent when not given.
    // Overriders repeat the default.
    virtual void excuteInit(const std::optional<ZlvJson> &parmas = std::nullopt) = 0;

    // Removes the first section whose kind tag is exactly `kindTag` (not one of a base or a
    // derived class); false when there is none.
    static bool removeFirstSection(ZLVSectionList &sections, const QString &kindTag);

private:
    ZLVSectionList m_items;
};
