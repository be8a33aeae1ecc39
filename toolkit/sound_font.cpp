/*
 * Cuts a SoundFont file down to chosen presets and returns the smaller file as bytes. The
 * constructor walks the RIFF chunks and keeps the preset tables and the INFO list, but notes just
 * the position and length of the sample data. Resolve finds the preset to use for a wanted one;
 * Subset matches exactly, so its list should hold what Resolve gave. Subset follows the tables
 * from presets to instruments to samples, renumbers what it meets and reads those samples from the
 * file again, which must still be there unchanged.
 */
#include "toolkit/sound_font.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>

namespace tk {
namespace {

// The sizes of the records of the preset data tables.
constexpr std::size_t kPhdr = 38, kBag = 4, kMod = 10, kGen = 4, kInst = 22, kShdr = 46;
// The generators that point into the next table down.
constexpr unsigned kInstrument = 41, kSampleId = 53;
// Zero sample points a SoundFont 2 file keeps after every sample, for interpolation.
constexpr std::size_t kGuardPoints = 46;

// The cast to uint8_t comes first because char may be signed: a byte 0xFF would otherwise widen to
// a huge value and spoil the sum.
unsigned Le16(const std::string& b, std::size_t at) {
  return unsigned(std::uint8_t(b[at])) | unsigned(std::uint8_t(b[at + 1])) << 8;
}
std::uint32_t Le32(const std::string& b, std::size_t at) {
  return std::uint32_t(Le16(b, at)) | std::uint32_t(Le16(b, at + 2)) << 16;
}
void Put16(std::string& b, std::size_t at, unsigned v) {
  b[at] = char(v & 0xff);
  b[at + 1] = char(v >> 8 & 0xff);
}
void Put32(std::string& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xffff);
  Put16(b, at + 2, v >> 16);
}
std::string Le32Bytes(std::uint32_t v) {
  std::string b(4, '\0');
  Put32(b, 0, v);
  return b;
}

// The size field leaves out the pad byte: 5 bytes of data give a size of 5 but a chunk of 8 + 5 +
// 1 = 14 bytes.
std::string Chunk(const char* id, const std::string& data) {
  std::string c = std::string(id, 4) + Le32Bytes(std::uint32_t(data.size())) + data;
  if (data.size() % 2) c += '\0';
  return c;
}

std::runtime_error Damaged(const std::string& path) {
  return std::runtime_error("音色ファイル「" + path + "」が壊れています。");
}

std::size_t Records(const std::string& table, std::size_t size) { return table.size() / size; }

std::string Record(const std::string& table, std::size_t size, std::size_t index) {
  return table.substr(index * size, size);
}

}  // namespace

SoundFontFile::SoundFontFile(const std::string& path) : path_(path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("音色ファイル「" + path + "」を開けません。");
  // Seeks from the start of the file each time, so reads may come in any order; a short read
  // counts as damage.
  auto read = [&](std::size_t at, std::size_t n) {
    std::string b(n, '\0');
    in.seekg(std::streamoff(at));
    if (!in.read(b.data(), std::streamsize(n))) throw Damaged(path);
    return b;
  };
  in.seekg(0, std::ios::end);
  const std::size_t fileSize = std::size_t(in.tellg());
  if (fileSize < 12) throw Damaged(path);
  const std::string riff = read(0, 12);
  if (riff.compare(0, 4, "RIFF") != 0 || riff.compare(8, 4, "sfbk") != 0) throw Damaged(path);
  bool havePdta = false;
  for (std::size_t at = 12; at + 12 <= fileSize;) {
    const std::string head = read(at, 12);
    const std::size_t size = Le32(head, 4);
    // A list's size includes its 4-byte type, so less than 4 cannot be right. The loop condition
    // keeps the subtraction from going below zero.
    if (size < 4 || size > fileSize - at - 8) throw Damaged(path);
    if (head.compare(0, 4, "LIST") == 0) {
      const std::string type = head.substr(8, 4);
      if (type == "INFO") {
        // Kept with its 8-byte chunk header, so that Subset can paste it in as it is.
        info_ = read(at, 8 + size);
        if (size & 1) info_ += '\0';  // its pad byte, so a cut keeps the chunks after it aligned
      } else if (type == "sdta") {
        for (std::size_t p = at + 12; p + 8 <= at + 8 + size;) {
          const std::string sub = read(p, 8);
          const std::size_t n = Le32(sub, 4);
          // A size past its list would have the cutter allocate and read what is not there.
          if (n > at + 8 + size - (p + 8)) throw Damaged(path);
          // Samples can be large, so their place is noted here and Subset reads the parts it
          // needs.
          if (sub.compare(0, 4, "smpl") == 0) samplesAt_ = p + 8, sampleBytes_ = n;
          p += 8 + n + (n & 1);
        }
      } else if (type == "pdta") {
        const std::string data = read(at + 12, size - 4);
        for (std::size_t p = 0; p + 8 <= data.size();) {
          const std::string id = data.substr(p, 4);
          // A table that claims more than is left is cut to what is there; the checks on the
          // tables later decide whether that is enough.
          const std::size_t n = std::min<std::size_t>(Le32(data, p + 4), data.size() - p - 8);
          const std::string table = data.substr(p + 8, n);
          const std::pair<const char*, std::string*> tables[] = {
              {"phdr", &phdr_}, {"pbag", &pbag_}, {"pmod", &pmod_}, {"pgen", &pgen_}, {"inst", &inst_},
              {"ibag", &ibag_}, {"imod", &imod_}, {"igen", &igen_}, {"shdr", &shdr_}};
          for (const auto& [name, kept] : tables)
            if (id == name) *kept = table;
          p += 8 + n + (n & 1);
        }
        havePdta = true;
      }
    }
    // Chunks start on even offsets: a size of 5 moves on by 14, not 13.
    at += 8 + size + (size & 1);
  }
  // Every table ends with a closing record; the files the game meets always have one.
  if (!havePdta || info_.empty() || sampleBytes_ == 0 || Records(phdr_, kPhdr) < 2 ||
      Records(pbag_, kBag) < 1 || Records(pgen_, kGen) < 1 || Records(pmod_, kMod) < 1 ||
      Records(inst_, kInst) < 1 || Records(ibag_, kBag) < 1 || Records(igen_, kGen) < 1 ||
      Records(imod_, kMod) < 1 || Records(shdr_, kShdr) < 1)
    throw Damaged(path);
  // The closing record is kept as the last header: the zones of preset p end where header p + 1
  // begins, also for the last real preset.
  for (std::size_t i = 0; i < Records(phdr_, kPhdr); ++i)
    headers_.push_back({int(Le16(phdr_, i * kPhdr + 22)), int(Le16(phdr_, i * kPhdr + 20)),
                        std::size_t(Le16(phdr_, i * kPhdr + 24))});
}

std::optional<SoundFontFile::Preset> SoundFontFile::Resolve(int bank, int program) const {
  auto has = [&](int b, int p) {
    // The last header is the closing record, no preset.
    return std::any_of(headers_.begin(), headers_.end() - 1,
                       [&](const Header& h) { return h.bank == b && h.program == p; });
  };
  // From the wanted preset to ever more general ones: bank 8, program 40 falls back to bank 0,
  // program 40, then to bank 0, program 0. The drum bank falls back to its own program 0, never to
  // a melodic preset.
  const std::vector<Preset> tries = bank == kDrumBank
                                        ? std::vector<Preset>{{bank, program}, {kDrumBank, 0}}
                                        : std::vector<Preset>{{bank, program}, {0, program}, {0, 0}};
  for (const Preset& p : tries)
    if (has(p.first, p.second)) return p;
  return std::nullopt;
}

std::string SoundFontFile::Subset(const std::vector<Preset>& presets) const {
  std::ifstream in(path_, std::ios::binary);
  if (!in) throw std::runtime_error("音色ファイル「" + path_ + "」を開けません。");
  std::string phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr, smpl;
  std::vector<std::size_t> instruments, samples;  // old indexes, in their new order
  std::map<std::size_t, std::size_t> newInstrument, newSample;
  // Gives each old index the next free new one when first met, and the same one afterwards: 7, 3,
  // 7 gives 0, 1, 0. The order list doubles as the queue of records still to copy.
  auto map = [](std::size_t old, std::vector<std::size_t>& order, std::map<std::size_t, std::size_t>& to) {
    auto [it, added] = to.emplace(old, order.size());
    if (added) order.push_back(old);
    return it->second;
  };
  auto check = [&](bool ok) {
    if (!ok) throw Damaged(path_);
  };
  // Copies the zones [from, to) of a bag table with their generators and modulators,
  // pointing each generator `link` into the next table down through `relink`.
  auto zones = [&](const std::string& bags, const std::string& gens, const std::string& mods,
                   std::size_t from, std::size_t to, std::string& newBags, std::string& newGens,
                   std::string& newMods, unsigned link, auto relink) {
    // The end must be below the record count, because each zone reads the bag after it to learn
    // where its own generators and modulators stop.
    check(from <= to && to < Records(bags, kBag));
    for (std::size_t b = from; b < to; ++b) {
      std::string bag(kBag, '\0');
      // Written before the zone's generators are copied, so the current count is the index of the
      // first of them.
      Put16(bag, 0, unsigned(Records(newGens, kGen)));
      Put16(bag, 2, unsigned(Records(newMods, kMod)));
      newBags += bag;
      const std::size_t g0 = Le16(bags, b * kBag), g1 = Le16(bags, (b + 1) * kBag);
      const std::size_t m0 = Le16(bags, b * kBag + 2), m1 = Le16(bags, (b + 1) * kBag + 2);
      check(g0 <= g1 && g1 < Records(gens, kGen) + 1 && m0 <= m1 && m1 < Records(mods, kMod) + 1);
      for (std::size_t g = g0; g < g1; ++g) {
        std::string gen = Record(gens, kGen, g);
        // Other generators are copied unchanged; this one holds an index into the next table,
        // which the renumbering has made stale. The call also queues that record for copying.
        if (Le16(gen, 0) == link) Put16(gen, 2, unsigned(relink(Le16(gen, 2))));
        newGens += gen;
      }
      for (std::size_t m = m0; m < m1; ++m) newMods += Record(mods, kMod, m);
    }
  };
  // Closes a bag table and its generator and modulator tables with their end records.
  auto close = [](std::string& newBags, std::string& newGens, std::string& newMods) {
    std::string bag(kBag, '\0');
    Put16(bag, 0, unsigned(Records(newGens, kGen)));
    Put16(bag, 2, unsigned(Records(newMods, kMod)));
    newBags += bag;
    newGens += std::string(kGen, '\0');
    newMods += std::string(kMod, '\0');
  };

  const std::size_t presetCount = headers_.size() - 1;
  for (std::size_t p = 0; p < presetCount; ++p) {
    const Header& h = headers_[p];
    // The presets come out in the file's order, whatever the order asked for; one that the file
    // lacks is passed over.
    if (std::find(presets.begin(), presets.end(), Preset{h.bank, h.program}) == presets.end()) continue;
    std::string header = Record(phdr_, kPhdr, p);
    Put16(header, 24, unsigned(Records(pbag, kBag)));
    phdr += header;
    zones(pbag_, pgen_, pmod_, h.bag, headers_[p + 1].bag, pbag, pgen, pmod, kInstrument,
          [&](std::size_t old) { return map(old, instruments, newInstrument); });
  }
  std::string end = Record(phdr_, kPhdr, presetCount);
  // Set before close() adds the end bag, so it points at that bag. Presets of 2 and 3 zones start
  // at bags 0 and 2, the closing record says 5, and the bag table ends up with 6 records.
  Put16(end, 24, unsigned(Records(pbag, kBag)));
  phdr += end;
  close(pbag, pgen, pmod);

  const std::size_t instrumentCount = Records(inst_, kInst) - 1;
  for (std::size_t i = 0; i < instruments.size(); ++i) {
    const std::size_t old = instruments[i];
    // Keeps the record after it in range too, whose bag index ends this instrument's zones.
    check(old < instrumentCount);
    std::string header = Record(inst_, kInst, old);
    Put16(header, 20, unsigned(Records(ibag, kBag)));
    inst += header;
    zones(ibag_, igen_, imod_, Le16(inst_, old * kInst + 20), Le16(inst_, (old + 1) * kInst + 20),
          ibag, igen, imod, kSampleId, [&](std::size_t s) { return map(s, samples, newSample); });
  }
  end = Record(inst_, kInst, instrumentCount);
  Put16(end, 20, unsigned(Records(ibag, kBag)));
  inst += end;
  close(ibag, igen, imod);

  // Each sample with its guard points, at its new place; a stereo half brings its partner.
  const std::size_t sampleCount = Records(shdr_, kShdr) - 1, points = sampleBytes_ / 2;
  // The list can grow while it is walked, as a stereo partner is appended below, so the size is
  // read again on each turn. It ends because an old index is queued just once.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const std::size_t old = samples[i];
    check(old < sampleCount);
    std::string header = Record(shdr_, kShdr, old);
    const unsigned type = Le16(header, 44);
    const std::size_t start = Le32(header, 20), stop = Le32(header, 24);
    if (type & 0x10) {
      // Compressed (SoundFont 3): its bounds count bytes, its loop the decoded sample's points.
      check(start <= stop && stop <= sampleBytes_);
      const std::size_t at = smpl.size();
      std::string data(stop - start, '\0');
      in.seekg(std::streamoff(samplesAt_ + start));
      check(bool(in.read(data.data(), std::streamsize(data.size()))));
      smpl += data;
      // Comes after the data, while the stop written below leaves the pad byte out.
      if (smpl.size() % 2) smpl += '\0';  // the next plain sample starts on a whole point
      Put32(header, 20, std::uint32_t(at));
      Put32(header, 24, std::uint32_t(at + stop - start));
    } else if ((type & 0x8000) == 0) {  // plain points in the file, not in a ROM
      check(start <= stop && stop <= points);
      // Counted in 2-byte points, as the header's bounds are. After one sample of 500 points and
      // its 46 guard points, the next starts at 546.
      const std::size_t at = smpl.size() / 2;
      std::string data(2 * (stop - start), '\0');
      in.seekg(std::streamoff(samplesAt_ + 2 * start));
      check(bool(in.read(data.data(), std::streamsize(data.size()))));
      smpl += data + std::string(2 * kGuardPoints, '\0');
      // Moves a loop point along with its sample, held within its bounds. For a sample from 1000
      // to 1500 placed at 546, a loop start of 1100 becomes 546 + 1100 - 1000 = 646.
      auto moved = [&](std::size_t point) {
        return std::uint32_t(at + std::clamp(point, start, stop) - start);
      };
      Put32(header, 20, std::uint32_t(at));
      Put32(header, 24, std::uint32_t(at + stop - start));
      Put32(header, 28, moved(Le32(header, 28)));
      Put32(header, 32, moved(Le32(header, 32)));
    }
    const bool paired = (type & 0x0e) != 0;  // right, left or linked
    const std::size_t partner = Le16(header, 42);
    // If the partner was met before, map returns its number and queues nothing, so two halves that
    // name each other do not go round for ever. An unpaired sample, or a partner out of range,
    // gets 0.
    Put16(header, 42, paired && partner < sampleCount ? unsigned(map(partner, samples, newSample)) : 0);
    shdr += header;
  }
  shdr += Record(shdr_, kShdr, sampleCount);

  const std::string pdta = "pdta" + Chunk("phdr", phdr) + Chunk("pbag", pbag) + Chunk("pmod", pmod) +
                           Chunk("pgen", pgen) + Chunk("inst", inst) + Chunk("ibag", ibag) +
                           Chunk("imod", imod) + Chunk("igen", igen) + Chunk("shdr", shdr);
  const std::string body = "sfbk" + info_ + Chunk("LIST", "sdta" + Chunk("smpl", smpl)) + Chunk("LIST", pdta);
  // The RIFF size counts what follows it, from "sfbk" on, and so leaves out the first 8 bytes.
  return "RIFF" + Le32Bytes(std::uint32_t(body.size())) + body;
}

}  // namespace tk
