#pragma once
// The main window's icon in the notification area.

namespace zevo {

class TrayPort {
 public:
  virtual ~TrayPort() = default;
  // Adds the icon. False when the system refused, e.g. because the icon is already there.
  virtual bool Add() = 0;
  virtual void Remove() = 0;
};

}  // namespace zevo
