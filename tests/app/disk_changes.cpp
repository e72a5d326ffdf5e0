/*
 * Builds a VHDL project of over a thousand files in a temporary directory, then changes it on disk
 * in many ways at once: files edited, added and deleted, folders created, renamed, moved in, moved
 * out and removed. The probe text names units from before and after the changes, so that a reader
 * of the project can be asked about each. A separate writer thread can keep replacing one further
 * file until it is stopped. The changes can be applied once per project, because the renames need
 * the folders the constructor made.
 */
#include "app/disk_changes.h"

#include <filesystem>
#include <fstream>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kBurstFiles = 1000;  // each modified, and as many added: 2,000 changes

// The use clause makes every such file depend on pkg.vhd, and the instantiation on one more unit,
// so a change in one file matters to others.
std::string entity(const std::string& name, const std::string& instantiated) {
  return "use work.pkg.all;\nentity " + name + " is\nend entity;\narchitecture a of " + name +
         " is\nbegin\n  u: entity work." + instantiated + ";\nend architecture;\n";
}

std::string burstName(int i) { return "burst_" + std::to_string(i); }

// Pads to four digits, so 7 with prefix "b" gives rtl/burst/b0007.vhd. The number must stay below
// 10000, or the unsigned subtraction wraps.
std::string burstFile(const std::string& prefix, int i) {
  std::string number = std::to_string(i);
  return "rtl/burst/" + prefix + std::string(4 - number.size(), '0') + number + ".vhd";
}

// Puts the whole text in place at once, as editors save: no reader sees half of it.
void replaceFile(const TempDir& dir, const std::string& path, const std::string& text) {
  // Lies beside the project folder, not in it, so the project sees only the rename. The stream is
  // a temporary object, closed and flushed at the end of its statement, before the rename.
  std::string temporary = dir / ".replacement";
  std::ofstream(temporary, std::ios::binary) << text;
  fs::rename(temporary, path);
}

}  // namespace

// Both folders share one temporary directory, so whole trees can move between them by a plain
// rename. What lies in outside is not matched by the library's pattern until it is moved in.
ChangingProject::ChangingProject() : root_(dir.mkdir("proj")), outside_(dir.mkdir("outside")) {
  dir.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths: [\"rtl/**/*.vhd\"]\n");
  dir.write("proj/rtl/pkg.vhd", "package pkg is\n  constant width : integer := 8;\nend package;\n");
  std::string top = "entity top is\nend entity;\narchitecture a of top is\nbegin\n";
  // Some of these units exist only before the changes (old_a, gone_c, doomed_e), others only after
  // them (fresh_f, added_e), so the references of top resolve differently on each side.
  for (const char* unit : {"uart_tx", "old_a", "gone_c", "ext_e", "fresh_f", "added_e", "doomed_e", "load_edit_after"})
    top += "  u_" + std::string(unit) + ": entity work." + unit + ";\n";
  dir.write("proj/rtl/top.vhd", top + "end architecture;\n");
  dir.write("proj/rtl/uart/uart_tx.vhd", entity("uart_tx", "uart_rx"));
  dir.write("proj/rtl/uart/uart_rx.vhd", entity("uart_rx", "pkg"));
  dir.write("proj/rtl/old/old_a.vhd", entity("old_a", "uart_tx"));
  dir.write("proj/rtl/old/sub/old_b.vhd", entity("old_b", "old_a"));
  dir.write("proj/rtl/gone/gone_c.vhd", entity("gone_c", "uart_rx"));
  dir.write("proj/rtl/gone/sub/gone_d.vhd", entity("gone_d", "gone_c"));
  dir.write("proj/rtl/doomed.vhd", entity("doomed_e", "top"));
  dir.write("proj/rtl/edit.vhd", entity("load_edit_before", "top"));
  for (int i = 0; i < kBurstFiles; ++i) dir.write("proj/" + burstFile("b", i), entity(burstName(i), "uart_tx"));
  dir.write("outside/ext/ext_e.vhd", entity("ext_e", "uart_rx"));
  dir.write("outside/ext/inner/ext_f.vhd", entity("ext_f", "ext_e"));
}

void ChangingProject::changeEverything() const {
  replaceFile(dir, path("rtl/pkg.vhd"), "package pkg is\nend package;\nentity pkg_extra is\nend entity;\n");
  // Appends in place, unlike the replacement above, and must come before the rename of rtl/uart,
  // since it uses the old path.
  std::ofstream(path("rtl/uart/uart_rx.vhd"), std::ios::app) << "entity uart_rx_more is\nend entity;\n";
  dir.write("proj/rtl/added.vhd", entity("added_e", "old_b"));
  fs::remove(path("rtl/doomed.vhd"));
  // Files written the moment their folders exist.
  fs::create_directories(path("rtl/fresh/deep"));
  dir.write("proj/rtl/fresh/fresh_f.vhd", entity("fresh_f", "fresh_g"));
  dir.write("proj/rtl/fresh/deep/fresh_g.vhd", entity("fresh_g", "top"));
  fs::rename(path("rtl/uart"), path("rtl/serial"));
  // The folder arrives with its files and a nested folder in a single rename; no file inside is
  // written.
  fs::rename(outside_ + "/ext", path("rtl/ext"));
  // The files live on, but outside the project, so old_a and old_b should be gone from it.
  fs::rename(path("rtl/old"), outside_ + "/old");
  fs::remove_all(path("rtl/gone"));
  for (int i = 0; i < kBurstFiles; ++i) {
    // Rewritten in place under a new unit name: burst_7 gives way to burst_7_v2 while the path
    // stays.
    std::ofstream(path(burstFile("b", i)), std::ios::binary) << entity(burstName(i) + "_v2", "ext_e");
    std::ofstream(path(burstFile("n", i)), std::ios::binary) << entity("new_" + burstName(i), "fresh_f");
  }
}

const std::vector<std::string>& ChangingProject::unitNames() {
  static const std::vector<std::string> names = {
      "pkg",     "pkg_extra", "top",     "uart_tx",  "uart_rx",          "uart_rx_more",    "old_a",
      "old_b",   "gone_c",    "gone_d",  "doomed_e", "load_edit_before", "load_edit_after", "ext_e",
      "ext_f",   "fresh_f",   "fresh_g", "added_e",  "burst_0",          "burst_0_v2",      "burst_999",
      "burst_999_v2", "new_burst_0", "new_burst_999", "burst_500_v2"};
  return names;
}

std::string ChangingProject::probeText() {
  std::string text = "architecture probe of top is\nbegin\n";
  for (const std::string& name : unitNames()) text += "  p: entity work." + name + ";\n";
  return text + "end architecture;\n";
}

RepeatedEdit::RepeatedEdit(const ChangingProject& project) {
  // The thread uses both this object and the project by reference, so both must outlive it.
  writer_ = std::thread([this, &project] {
    const std::string text = entity("load_edit_after", "top");
    while (!stop_.load()) {
      // A different temporary name from that of replaceFile, so the two can run at the same time
      // without taking each other's file.
      std::string temporary = project.dir / ".edit";
      std::ofstream(temporary, std::ios::binary) << text;
      fs::rename(temporary, project.path("rtl/edit.vhd"));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
}

// Counts the process's open descriptors that link to an inotify instance. A process whose folder
// cannot be opened gives 0.
int inotifyInstances(pid_t pid) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    if (fs::read_symlink(entry.path(), error) == "anon_inode:inotify") ++count;
  }
  return count;
}

void RepeatedEdit::stop() {
  stop_.store(true);
  // Once this returns, edit.vhd is no longer replaced. The check lets a second call pass without
  // effect.
  if (writer_.joinable()) writer_.join();
}

}  // namespace corvane::testing
