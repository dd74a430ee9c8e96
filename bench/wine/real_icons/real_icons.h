#pragma once
// A group of records that name real things on a Wine prefix, so that every icon on a page is
// extracted from a real file: programs of the system folder, shortcuts to them, a folder,
// documents of a registered type and an icon file given as a record's own picture.
//
// The first page names the programs where the system keeps them. Every further page names its
// own copies of them (and its own shortcuts, folder, documents and icon file), so the first
// visit of a page finds none of its files in a cache filled by the pages before.
#include <filesystem>
#include <string>
#include <vector>

namespace zevo::bench {

struct RealRecord {
  std::string target;   // UTF-8
  std::string caption;  // UTF-8
  std::string icon;     // UTF-8, the record's own icon file; "" = the target's picture
};

// Makes the files the records name under `root` (created when missing) and returns the 352
// records of a group: 11 pages of 32, each page the same mix.
std::vector<RealRecord> MakeRealIconGroup(const std::filesystem::path& root);

// The records as a group section's keys ("n", "nm", "ng") with CRLF line ends, UTF-8.
std::string RecordKeys(const std::vector<RealRecord>& records);

}  // namespace zevo::bench
