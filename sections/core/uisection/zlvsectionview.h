#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodelbase.h"

#include <QString>
#include <QWidget>
#include <memory>

// The base of every entry of a section list: section views and the non-section entries (the
// spacer). Each class reports its kind tag, its own class name written out; pages recognise
// sections by comparing these texts.
class ZLVSectionView : public QWidget {
    Q_OBJECT
public:
    explicit ZLVSectionView(QWidget *parent = nullptr);
    ~ZLVSectionView() override;

    [[nodiscard]] virtual QString kindTag() const = 0;
    // The view model this view shows; none for entries that are not sections.
    [[nodiscard]] virtual std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const;
    // Called when the page that lists this view rebuilds and keeps it: refresh what changed in
    // the view model without recreating children (players, focus and scroll positions survive).
    virtual void rebuild();
};
