// The cursor sprites and the background tile, loaded from the Bmp2 folder.
#include "app/players/sprites.h"
#include "records/file_io.h"

void CursorSprites::Bmp2Load() {
  static const char* const kFiles[9] = {"\\Lme.bmp",  "\\Ume.bmp",  "\\Rme.bmp",
                                        "\\Dme.bmp",  "\\Lyou.bmp", "\\Uyou.bmp",
                                        "\\Ryou.bmp", "\\Dyou.bmp", "\\Back.bmp"};
  tk::Bitmap* targets[9] = {Chara[1], Chara[2], Chara[3], Chara[4], Chara[5],
                            Chara[6], Chara[7], Chara[8], BackBmp};
  // The first file that cannot be read stops the loading; start-up shows its error.
  for (int i = 0; i < 9; ++i) {
    std::string path = folder_.Dir(std::string("\\Bmp2") + kFiles[i]);
    targets[i]->LoadFromBytes(ReadFileBytes(path), path);
  }
}
