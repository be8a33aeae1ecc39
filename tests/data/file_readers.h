#pragma once
// Independent readers for the files the skeleton holds, written from the formats
// rather than from the writer, so the tests notice a writer that is wrong in a way
// that would merely round-trip. Malformed input throws std::runtime_error.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace skeleton_test {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFileBytes(const std::filesystem::path& path);

std::uint32_t U16LE(const Bytes& bytes, std::size_t at);
std::uint32_t U32LE(const Bytes& bytes, std::size_t at);
std::uint32_t U16BE(const Bytes& bytes, std::size_t at);
std::uint32_t U32BE(const Bytes& bytes, std::size_t at);
std::string Tag(const Bytes& bytes, std::size_t at, std::size_t length = 4);

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Bitmap {
  // BITMAPFILEHEADER
  std::string signature;
  std::uint32_t file_size;
  std::uint32_t pixel_offset;
  // BITMAPINFOHEADER
  std::uint32_t info_size;
  std::int32_t width;
  std::int32_t height;
  std::uint32_t planes;
  std::uint32_t bits_per_pixel;
  std::uint32_t compression;
  std::uint32_t image_size;
  // Decoded pixels, top row first; padding bytes kept apart to check they are zero.
  std::vector<Rgb> pixels;
  std::vector<std::uint8_t> padding;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
Bitmap ReadBitmap(const Bytes& bytes);

struct Wave {
  std::uint32_t riff_size;
  std::string form;
  std::uint32_t format;
  std::uint32_t channels;
  std::uint32_t sample_rate;
  std::uint32_t byte_rate;
  std::uint32_t block_align;
  std::uint32_t bits_per_sample;
  std::uint32_t data_size;
  std::vector<std::int16_t> samples;
};
Wave ReadWave(const Bytes& bytes);

struct MidiEvent {
  std::uint32_t tick;
  std::uint8_t status;    // 0xFF for meta events, 0xF0/0xF7 for sysex
  std::uint8_t meta_type;  // meta events only
  Bytes data;              // channel data bytes, or the meta/sysex payload
};
struct MidiTrackChunk {
  std::vector<MidiEvent> events;
  bool ended_exactly = false;  // end-of-track meta was the last thing in the chunk
};
struct StandardMidi {
  std::uint32_t header_length;
  std::uint32_t format;
  std::uint32_t track_count;
  std::uint32_t division;
  std::vector<MidiTrackChunk> tracks;
};
StandardMidi ReadStandardMidi(const Bytes& bytes);

}  // namespace skeleton_test
