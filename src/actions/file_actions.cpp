#include "actions/file_actions.h"

#include <cstdio>

#include "core/lenient.h"
#include "core/text_encoding.h"

namespace zevo {
namespace {

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The last `count` characters (not bytes) of UTF-8 text, or all of it when it is shorter.
std::string LastCharacters(std::string_view text, int count) {
  std::size_t pos = text.size();
  while (count > 0 && pos > 0) {
    --pos;
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    --count;
  }
  return std::string(text.substr(pos));
}

unsigned FlagsFor(double option) {
  if (option == 0 || option == 3) return kFofNoConfirmation | kFofNoErrorUi;
  if (option == 1) return kFofNoConfirmation | kFofAllowUndo | kFofNoErrorUi;
  if (option == 4) return kFofNoConfirmMkdir | kFofNoErrorUi;
  return 0;
}

std::string DoublePercents(std::string_view text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

// The single-instance marker start-up holds open.
std::string MarkerIn(std::string_view temp_folder) {
  return std::string(temp_folder) + "\\tavorin.ini";
}

}  // namespace

FileOperation FileOperationFor(std::string_view action) {
  if (action == "&d" || action == "%") return FileOperation::Delete;
  if (action == "!") return FileOperation::Copy;
  if (action == "@") return FileOperation::Move;
  return FileOperation::None;
}

std::string TimeStampedName(std::string_view folder, const LocalTime& now,
                            const std::optional<std::string>& source_file_name) {
  std::string name(folder);
  name += '\\';
  name += TwoDigits(now.month);
  name += '-';
  name += TwoDigits(now.day);
  name += '(';
  name += TwoDigits(now.hour);
  name += '.';
  name += TwoDigits(now.minute);
  name += '.';
  name += TwoDigits(now.second);
  name += ')';
  if (source_file_name) name += LastCharacters(*source_file_name, 4);
  return name;
}

std::optional<FileOperationRequest> BuildFileRequest(const FileTaskValues& task, WindowId owner,
                                                     const LocalTime& now, FileOpsPort& files) {
  const auto option = ParseNumber(task.option);
  if (!option) return std::nullopt;

  FileOperationRequest request;
  request.owner = owner;
  request.operation = FileOperationFor(task.action);
  request.source = task.source;
  request.destination = TextIs(task.rename, "1") ? TimeStampedName(task.destination, now,
                                                                   files.FirstFileName(task.source))
                                                 : task.destination;
  request.flags = task.no_progress.empty() ? FlagsFor(*option)
                                           : kFofSilent | kFofNoConfirmation | kFofNoErrorUi;
  return request;
}

std::vector<std::string> JunkBatchLines(std::string_view temp_folder) {
  std::string temp_line = "del /f /s /q \"";
  temp_line += DoublePercents(temp_folder);
  temp_line += "\\*.*\"";
  return {
      "@echo off",
      "title Lumo正在清除系统垃圾文件，请稍等......",
      "del /f /s /q %systemdrive%\\*.tmp",
      temp_line,
      "del /f /s /q %systemdrive%\\*._mp",
      "del /f /s /q %systemdrive%\\*.log",
      "del /f /s /q %systemdrive%\\*.gid",
      "del /f /s /q %systemdrive%\\*.chk",
      "del /f /s /q %systemdrive%\\*.old",
      "del /f /s /q %systemdrive%\\recycled\\*.*",
      "del /f /s /q %windir%\\*.bak",
      "del /f /s /q %windir%\\prefetch\\*.*",
      "rd /s /q %windir%\\temp & md %windir%\\temp",
      "del /f /q %userprofile%\\cookies\\*.*",
      "del /f /q %userprofile%\\recent\\*.*",
      "del /f /s /q \"%userprofile%\\Local Settings\\Temporary Internet Files\\*.*\"",
      "del /f /s /q \"%userprofile%\\Local Settings\\Temp\\*.*\"",
      "del /f /s /q %userprofile%\\recent\\*.*",
  };
}

std::string JunkBatchBytes(std::string_view temp_folder) {
  std::string text;
  for (const std::string& line : JunkBatchLines(temp_folder)) text += line + "\r\n";
  return Utf8ToAnsi(text);
}

bool JunkCleanup(EnvironmentPort& environment, FileOpsPort& files, ShellPort& shell,
                 FileHoldPort& marker) {
  const std::string temp = environment.TempFolder();
  if (temp.empty()) return false;
  const std::string batch = temp + "\\lj.bat";
  marker.Release();
  // A batch that cannot be written is still started: an older one may be there.
  (void)files.WriteFile(batch, JunkBatchBytes(temp));
  // Quoted: the classic temporary folder lies below "Documents and Settings".
  std::string command = "\"";
  command += batch;
  command += '"';
  const bool started = shell.RunCommand(command, ShowMode::Minimised);
  (void)marker.Hold(MarkerIn(temp));
  return started;
}

}  // namespace zevo
