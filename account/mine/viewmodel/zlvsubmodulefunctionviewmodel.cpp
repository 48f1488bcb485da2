/*
 * Builds one tile group from fixed arguments: the base starts with an empty std::any, then title
 * and link go in through setters.
 */
#include "account/mine/viewmodel/zlvsubmodulefunctionviewmodel.h"

ZLVSubmoduleFunctionViewModel::ZLVSubmoduleFunctionViewModel(const QString &templateKey, const QString &title,
                                                             const QString &moreLink, int columns)
    : ZLVGlobalSectionViewModel(0, templateKey, std::any())
    , m_columns(columns) {
    setTitle(title);
    setJumpUrl(moreLink);
}
