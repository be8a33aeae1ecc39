// Build-time tool: make_skeleton <output-folder> writes the folder skeleton the game
// runs in, with all the pictures and sounds it ships with.

#include <exception>
#include <filesystem>
#include <iostream>

#include "data/skeleton.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "使い方: make_skeleton <出力フォルダ>\n";
    return 2;
  }
  try {
    skeleton::WriteSkeleton(std::filesystem::path(argv[1]));
  } catch (const std::exception& error) {
    std::cerr << "make_skeleton: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
