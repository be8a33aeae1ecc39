/*
 * Turns raw file bytes into plain structs that the tests can inspect field by field. The small
 * integer and tag readers check their range before touching a byte, and the bitmap, wave and MIDI
 * readers build on them with offsets from the start of the buffer. Damage that prevents decoding
 * throws, while odd but readable header values are mostly stored as found, so that a test can
 * report them. The chunked formats are walked by adding the stated sizes, which are checked
 * against the buffer before a payload is read.
 */
#include "tests/data/file_readers.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace skeleton_test {

namespace {
// A range that ends exactly at the end of the buffer passes. Two bytes at offset 53 of a 54-byte
// file give 55 > 54 and throw.
void Need(const Bytes& bytes, std::size_t at, std::size_t count) {
  if (at + count > bytes.size()) {
    throw std::runtime_error("file ends early: wanted " + std::to_string(count) +
                             " bytes at offset " + std::to_string(at));
  }
}
}  // namespace

// Binary mode keeps line-ending translation away from the data, and istreambuf_iterator, unlike
// istream_iterator, does not skip whitespace bytes.
Bytes ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t U16LE(const Bytes& b, std::size_t at) {
  Need(b, at, 2);
  return b[at] | (b[at + 1] << 8);
}
// The low half comes first in the file. U16LE already returns an unsigned value, so shifting the
// high half by 16 cannot run into a sign bit.
std::uint32_t U32LE(const Bytes& b, std::size_t at) { return U16LE(b, at) | (U16LE(b, at + 2) << 16); }
std::uint32_t U16BE(const Bytes& b, std::size_t at) {
  Need(b, at, 2);
  return (b[at] << 8) | b[at + 1];
}
std::uint32_t U32BE(const Bytes& b, std::size_t at) { return (U16BE(b, at) << 16) | U16BE(b, at + 2); }
std::string Tag(const Bytes& b, std::size_t at, std::size_t length) {
  Need(b, at, length);
  return std::string(b.begin() + at, b.begin() + at + length);
}

// Header fields are filled in for whatever the file claims, but pixels are decoded just for 24-bit
// images with positive dimensions. Anything else comes back with empty pixels and padding, so
// callers need to check before using At.
Bitmap ReadBitmap(const Bytes& bytes) {
  Bitmap bmp;
  bmp.signature = Tag(bytes, 0, 2);
  bmp.file_size = U32LE(bytes, 2);
  bmp.pixel_offset = U32LE(bytes, 10);
  bmp.info_size = U32LE(bytes, 14);
  // Width and height are signed in the format; a negative height means rows stored top-down, which
  // the check below leaves undecoded.
  bmp.width = static_cast<std::int32_t>(U32LE(bytes, 18));
  bmp.height = static_cast<std::int32_t>(U32LE(bytes, 22));
  bmp.planes = U16LE(bytes, 26);
  bmp.bits_per_pixel = U16LE(bytes, 28);
  bmp.compression = U32LE(bytes, 30);
  bmp.image_size = U32LE(bytes, 34);
  if (bmp.bits_per_pixel != 24 || bmp.width <= 0 || bmp.height <= 0) return bmp;
  const std::size_t row = (static_cast<std::size_t>(bmp.width) * 3 + 3) / 4 * 4;
  // Checks the whole pixel area once, which is what lets the loops below index bytes directly.
  Need(bytes, bmp.pixel_offset, row * bmp.height);
  bmp.pixels.resize(static_cast<std::size_t>(bmp.width) * bmp.height);
  for (int stored = 0; stored < bmp.height; ++stored) {
    const std::size_t start = bmp.pixel_offset + stored * row;
    const int y = bmp.height - 1 - stored;  // positive height: bottom row stored first
    for (int x = 0; x < bmp.width; ++x) {
      const std::size_t at = start + x * 3;
      // The file holds blue, green, red; the struct wants red, green, blue.
      bmp.pixels[static_cast<std::size_t>(y) * bmp.width + x] = {bytes[at + 2], bytes[at + 1], bytes[at]};
    }
    // Collects what lies between the last pixel and the row's end: for width 2, bytes 6 and 7 of
    // an 8-byte row.
    for (std::size_t at = start + bmp.width * 3; at < start + row; ++at) bmp.padding.push_back(bytes[at]);
  }
  return bmp;
}

// Walks the chunks in whatever order they come and skips unknown ones. Samples are decoded as
// 16-bit whatever bits_per_sample says, so a test has to check that field itself.
Wave ReadWave(const Bytes& bytes) {
  Wave wave{};
  if (Tag(bytes, 0) != "RIFF") throw std::runtime_error("no RIFF tag");
  wave.riff_size = U32LE(bytes, 4);
  wave.form = Tag(bytes, 8);
  bool have_format = false;
  bool have_data = false;
  // The first chunk follows the RIFF tag, its size and the form tag, four bytes each.
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = Tag(bytes, at);
    const std::uint32_t size = U32LE(bytes, at + 4);
    Need(bytes, at + 8, size);
    if (id == "fmt ") {
      wave.format = U16LE(bytes, at + 8);
      wave.channels = U16LE(bytes, at + 10);
      wave.sample_rate = U32LE(bytes, at + 12);
      wave.byte_rate = U32LE(bytes, at + 16);
      wave.block_align = U16LE(bytes, at + 20);
      wave.bits_per_sample = U16LE(bytes, at + 22);
      have_format = true;
    } else if (id == "data") {
      wave.data_size = size;
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        // The cast restores the sign: bytes FF FF read as 65535 and become -1.
        wave.samples.push_back(static_cast<std::int16_t>(U16LE(bytes, at + 8 + i)));
      }
      have_data = true;
    }
    // RIFF pads odd chunks to an even length without counting the pad byte, so a size of 5
    // advances by 8 + 5 + 1 = 14.
    at += 8 + size + (size % 2);
  }
  if (!have_format || !have_data) throw std::runtime_error("fmt or data chunk missing");
  return wave;
}

namespace {

// Seven bits per byte, high group first, with the top bit meaning more follows: 0x81 0x48 gives 1
// * 128 + 72 = 200. The offset is advanced past the number for the caller.
std::uint32_t ReadVariableLength(const Bytes& b, std::size_t& at, std::size_t end) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    if (at >= end) throw std::runtime_error("variable-length number runs past the track");
    const std::uint8_t byte = b[at++];
    value = (value << 7) | (byte & 0x7F);
    if ((byte & 0x80) == 0) return value;
  }
  throw std::runtime_error("variable-length number longer than four bytes");
}

// Decodes the bytes from at up to, but not including, end. Delta times are summed, so events carry
// absolute ticks.
MidiTrackChunk ReadTrack(const Bytes& b, std::size_t at, std::size_t end) {
  MidiTrackChunk track;
  std::uint32_t tick = 0;
  std::uint8_t running = 0;
  while (at < end) {
    if (track.ended_exactly) throw std::runtime_error("events after end of track");
    tick += ReadVariableLength(b, at, end);
    if (at >= end) throw std::runtime_error("track ends after a delta time");
    MidiEvent event{tick, 0, 0, {}};
    std::uint8_t first = b[at];
    if (first == 0xFF) {
      Need(b, at, 2);
      event.status = 0xFF;
      event.meta_type = b[at + 1];
      at += 2;
      const std::uint32_t length = ReadVariableLength(b, at, end);
      if (at + length > end) throw std::runtime_error("meta event runs past the track");
      event.data.assign(b.begin() + at, b.begin() + at + length);
      at += length;
      // An end-of-track event with a payload leaves the flag false, and the test at the top of the
      // loop throws if anything follows a proper one.
      if (event.meta_type == 0x2F) track.ended_exactly = event.data.empty();
    } else if (first == 0xF0 || first == 0xF7) {
      event.status = first;
      ++at;
      const std::uint32_t length = ReadVariableLength(b, at, end);
      if (at + length > end) throw std::runtime_error("sysex runs past the track");
      event.data.assign(b.begin() + at, b.begin() + at + length);
      at += length;
    } else {
      // A channel event may omit its status byte and reuse the previous one. In 00 90 60 100 00 62
      // 100 the second event starts with 62, below 0x80, so the offset stays put and 62 is read as
      // data under 0x90.
      if (first & 0x80) {
        running = first;
        ++at;
      } else if (running == 0) {
        throw std::runtime_error("data byte with no running status");
      }
      event.status = running;
      const int kind = running & 0xF0;
      // Program change and channel pressure carry one data byte, the other channel messages two.
      const std::size_t count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      if (at + count > end) throw std::runtime_error("channel event runs past the track");
      for (std::size_t i = 0; i < count; ++i) {
        if (b[at] & 0x80) throw std::runtime_error("status byte where data was expected");
        event.data.push_back(b[at++]);
      }
    }
    track.events.push_back(std::move(event));
  }
  return track;
}

}  // namespace

StandardMidi ReadStandardMidi(const Bytes& bytes) {
  StandardMidi smf{};
  if (Tag(bytes, 0) != "MThd") throw std::runtime_error("no MThd");
  smf.header_length = U32BE(bytes, 4);
  smf.format = U16BE(bytes, 8);
  smf.track_count = U16BE(bytes, 10);
  smf.division = U16BE(bytes, 12);
  // Uses the stated header length, so a header longer than the usual 6 bytes is stepped over; with
  // 6 the first track starts at 14.
  std::size_t at = 8 + smf.header_length;
  while (at < bytes.size()) {
    const std::string id = Tag(bytes, at);
    const std::uint32_t length = U32BE(bytes, at + 4);
    Need(bytes, at + 8, length);
    if (id != "MTrk") throw std::runtime_error("unexpected chunk " + id);
    // Tracks are gathered until the bytes run out, whatever track_count says, so the two numbers
    // can be compared by a test.
    smf.tracks.push_back(ReadTrack(bytes, at + 8, at + 8 + length));
    at += 8 + length;
  }
  return smf;
}

}  // namespace skeleton_test
