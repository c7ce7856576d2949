/*
 * Turns the open and save dialogs and the folder chooser into a FileRequest for vcl::Choosers(),
 * and copies the chosen path back only when ChooseFile answers true. QtFilter converts the class
 * library's bar-separated filter into Qt's form.
 */
#include "platform/vcl/FileDialogs.h"

#include <algorithm>
#include <vector>

bool TOpenDialog::Execute() {
  vcl::FileRequest r;
  r.kind = Kind();
  r.Title = Title;
  r.InitialDir = InitialDir;
  r.FileName = FileName;
  r.Filter = Filter;
  r.DefaultExt = DefaultExt;
  if (!vcl::Choosers().ChooseFile(r)) return false;
  FileName = r.FileName;
  return true;
}

namespace vcl {
bool SelectDirectory(const AnsiString& caption, const AnsiString& root, AnsiString& dir) {
  FileRequest r;
  r.kind = FileRequest::Folder;
  r.Title = caption;
  // Starts in the current folder when one is given, else in root.
  r.InitialDir = dir.IsEmpty() ? root : dir;
  r.FileName = dir;
  if (!Choosers().ChooseFile(r)) return false;
  dir = r.FileName;
  return true;
}

AnsiString QtFilter(const AnsiString& filter) {
  std::vector<std::string> parts;
  const std::string& s = filter.str();
  size_t start = 0;
  // The `<=` keeps the empty piece after a final bar. An empty filter gives one empty piece, no
  // pairs, and so an empty result.
  while (start <= s.size()) {
    size_t bar = s.find('|', start);
    if (bar == std::string::npos) bar = s.size();
    parts.push_back(s.substr(start, bar - start));
    start = bar + 1;
  }
  std::string out;
  // Pieces are taken as text/pattern pairs, and an unpaired last piece is dropped. For example
  // "Text|*.txt;*.log" becomes "Text (*.txt *.log)".
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns = parts[i + 1];
    std::replace(patterns.begin(), patterns.end(), ';', ' ');
    // A text that shows its patterns already ("Paczki (*.zip)") would show them twice: Qt
    // shows the whole text and takes the last group in parentheses as the patterns.
    std::string opis = parts[i];
    // "Docs (*.doc)|*.doc" loses its " (*.doc)" and comes out as "Docs (*.doc)". An empty text has
    // no '(' to find, so back() is never reached.
    if (size_t nawias = opis.rfind('('); nawias != std::string::npos && opis.back() == ')') {
      opis.erase(nawias);
      while (!opis.empty() && opis.back() == ' ') opis.pop_back();
    }
    if (!out.empty()) out += ";;";
    out += opis + " (" + patterns + ")";
  }
  return AnsiString(out);
}
}  // namespace vcl
