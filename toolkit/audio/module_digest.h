#pragma once
// The digest of the audio module this program was built with (LoadedImageDigest of the
// module the build made), written by the build into a source file of its own.

namespace tk::audio {

extern const char kBuiltModuleDigest[];

}  // namespace tk::audio
