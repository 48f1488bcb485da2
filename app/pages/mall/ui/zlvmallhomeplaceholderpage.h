#pragma once

#include <QLabel>

// What a category's page slot shows until its tab is first chosen: "加载中~", centred.
class ZLVMallHomePlaceholderPage final : public QLabel {
    Q_OBJECT
public:
    explicit ZLVMallHomePlaceholderPage(QWidget *parent = nullptr);
    ~ZLVMallHomePlaceholderPage() override;
};
