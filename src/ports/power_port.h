#pragma once
// Leaving Windows: shutting down, restarting, logging off.
namespace zevo {

// The three ways a task can leave Windows, numbered as the task runner hands them on.
enum class PowerKind : int { ShutDown = 0, Restart = 1, LogOff = 2 };

class PowerPort {
 public:
  virtual ~PowerPort() = default;
  // Enables the shutdown privilege in the program's own access token. Nothing is reported: a
  // restricted account simply cannot leave Windows afterwards.
  virtual void EnableShutdownPrivilege() = 0;
  // Asks the system to exit with these exit flags (EWX_* values) and the reserved argument 0.
  virtual void LeaveWindows(unsigned flags) = 0;
};

}  // namespace zevo
