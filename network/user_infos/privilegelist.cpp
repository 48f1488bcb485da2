/*
 * Reads a privilege group from JSON and writes it back under the same four keys. fromJson fills a
 * local record through one reader, passing the nested entries to
 * WelfarePrivilegeListElement::fromJson, and gives the record out only when the reader reports no
 * failure.
 */
#include "network/user_infos/privilegelist.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<PrivilegeList> PrivilegeList::fromJson(const ZlvJson &json) {
    PrivilegeList r;
    ZlvJsonReader in(json);
    in.text("privilegeType", r.privilegeType, zlvRequired<QString>());
    in.text("privilegeName", r.privilegeName, zlvRequired<QString>());
    // Required here, whereas an entry's own privilegeDesc has an empty string to fall back on.
    in.text("privilegeDesc", r.privilegeDesc, zlvRequired<QString>());
    in.list<WelfarePrivilegeListElement>("privilegeList", r.privilegeList,
                                         WelfarePrivilegeListElement::fromJson, true);
    // Asked once, after the last read: a failure drops the whole group, not just one field.
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson PrivilegeList::toJson() const {
    return ZlvJson{
        {"privilegeType", W::text(privilegeType)},
        {"privilegeName", W::text(privilegeName)},
        {"privilegeDesc", W::text(privilegeDesc)},
        {"privilegeList", zlvRecordListJson(privilegeList)},
    };
}
