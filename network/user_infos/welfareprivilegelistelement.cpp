/*
 * Converts one privilege entry between JSON and its record. Both the privilege groups and the VIP
 * record's own welfare list use this fromJson as their element reader, so a change to what it
 * requires affects both lists. Reading is all or nothing, and toJson writes the same seven keys
 * back.
 */
#include "network/user_infos/welfareprivilegelistelement.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<WelfarePrivilegeListElement> WelfarePrivilegeListElement::fromJson(const ZlvJson &json) {
    WelfarePrivilegeListElement r;
    ZlvJsonReader in(json);
    in.integer("privilegeId", r.privilegeId, zlvRequired<std::int64_t>());
    in.text("privilegeCode", r.privilegeCode, zlvRequired<QString>());
    in.text("privilegeName", r.privilegeName, zlvRequired<QString>());
    in.text("privilegeIcon", r.privilegeIcon, zlvRequired<QString>());
    in.text("privilegeType", r.privilegeType, zlvRequired<QString>());
    // The URL and the description are the two members with a fallback; the five above are
    // required.
    in.text("privilegeUrl", r.privilegeUrl, zlvOr(QString()));
    in.text("privilegeDesc", r.privilegeDesc, zlvOr(QString()));
    // The reader carries the outcome of the seven reads, so one check covers them.
    if (!in.ok())
        return std::nullopt;
    return r;
}

// The URL and description keys are written even when the entry was read with their fallbacks.
ZlvJson WelfarePrivilegeListElement::toJson() const {
    return ZlvJson{
        {"privilegeId", privilegeId},
        {"privilegeCode", W::text(privilegeCode)},
        {"privilegeName", W::text(privilegeName)},
        {"privilegeIcon", W::text(privilegeIcon)},
        {"privilegeType", W::text(privilegeType)},
        {"privilegeUrl", W::text(privilegeUrl)},
        {"privilegeDesc", W::text(privilegeDesc)},
    };
}
