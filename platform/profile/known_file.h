// A parsed INI file together with the version of the file on disk that it matches. The file stays
// open, so that its inode, and with it the identity, cannot pass to another file meanwhile.
#pragma once

#include "platform/profile/descriptor.h"
#include "platform/profile/file_identity.h"
#include "platform/profile/ini_document.h"

namespace profile {

struct KnownFile {
    IniDocument document;
    FileIdentity identity;
    Descriptor file;
};

} // namespace profile
