/*
 * Writes the envelope's code and message back under the keys msgCd and msgInfo.
 */
#include "video/pages/model/networkexception.h"

#include "platform/json/zlvjsonwriter.h"

ZlvJson NetworkException::toJson() const {
    return ZlvJson{
        {"msgCd", ZlvJsonWriter::optionalText(m_msgCd)},
        {"msgInfo", ZlvJsonWriter::optionalText(m_msgInfo)},
    };
}
