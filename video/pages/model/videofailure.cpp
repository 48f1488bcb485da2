#include "video/pages/model/videofailure.h"

#include "video/pages/model/copyrightexception.h"

VideoFailure VideoFailure::copyright() {
    return VideoFailure(Kind::copyright, CopyrightException());
}
