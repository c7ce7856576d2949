// Base of every record kept in a report buffer: only a virtual destructor, so a buffer
// can delete any record through a base pointer.
#pragma once

class DataRecBase {
public:
  DataRecBase() = default;
  DataRecBase(const DataRecBase&) = default;
  DataRecBase& operator=(const DataRecBase&) = default;
  virtual ~DataRecBase() {}
};
