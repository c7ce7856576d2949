// TMPrintProject: a print project file (".m5p", JSON; the format is described in FORMAT.md
// beside this file) from which bands are read by name.
#pragma once

#include <memory>

#include "platform/print/MPrintBand.h"

class QJsonObject;

class TMPrintProject {
public:
  explicit TMPrintProject(void* owner = nullptr);
  ~TMPrintProject();
  TMPrintProject(const TMPrintProject&) = delete;
  TMPrintProject& operator=(const TMPrintProject&) = delete;

  // The project file; it is read at the first ReadBand.
  void SetPath(const AnsiString& path);
  const AnsiString& GetPath() const { return path_; }
  // Replaces the band's columns, rows, styles and fields with those of the named band of the
  // project and names the band so; its events stay. Raises EMPrintError (file, band, what is
  // wrong) when the file or the band cannot be read; the band is then left as it was.
  void ReadBand(TMPrintBand* band, const AnsiString& name, bool replace = true);
  // Whether the project has a band of that name (raises when the file cannot be read).
  bool HasBand(const AnsiString& name);

private:
  const QJsonObject* Band(const AnsiString& name);
  void Wczytaj();

  AnsiString path_;
  struct Dane;
  std::unique_ptr<Dane> dane_;
};
