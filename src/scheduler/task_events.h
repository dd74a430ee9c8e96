#pragma once
// Which handler of the task window's two panels each control's events run.
#include "scheduler/task_editor.h"
#include "scheduler/task_list.h"
#include "ui/control_events.h"

namespace zevo {

const EventTable<TaskEditorModel>& TaskEditorEvents();
const EventTable<TaskListModel>& TaskListEvents();

}  // namespace zevo
