#include "hotkeys/hotkey_editor.h"

#include "actions/process_actions.h"
#include "core/lenient.h"
#include "hotkeys/hotkey_records.h"
#include "hotkeys/key_names.h"
#include "launcher/icon_store.h"
#include "launcher/path_names.h"
#include "shell/settings_keys.h"

namespace zevo {

namespace {

using namespace hotkey_editor;

constexpr std::string_view kNoHotkeyMessage = "没有指定热键";
constexpr std::string_view kNoPathMessage = "路径不能为空";
constexpr std::string_view kNoNameMessage = "名称不能为空";
constexpr std::string_view kNoHotkeysMessage = "没有热键";
constexpr std::string_view kHotkeysOnMessage = "热键已启用";
constexpr std::string_view kQuestionTitle = "提示 ";
constexpr std::string_view kWebPrompt = "请输入网址";
constexpr std::string_view kWebTitle = "添加网页";
constexpr std::string_view kWebPreset = "http://";
constexpr std::string_view kProgramFilter = "所有文件|*.*";
constexpr std::string_view kProgramDialogTitle = "添加程序";
constexpr std::string_view kPastePrompt = "输入要粘贴的文字";
constexpr std::string_view kWinOnly = "Win + ";
// The delete question's quotation mark, the same one four times.
constexpr std::string_view kQuote = "“";

constexpr int kLeftWinKey = 91;
constexpr int kRightWinKey = 92;

bool IsWinKey(int code) { return code == kLeftWinKey || code == kRightWinKey; }

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

void WriteField(Profile& profile, int number, HotkeyField field, std::string_view value) {
  WriteProfile(kHotkeySection, HotkeyKey(number, field), value, profile);
}

}  // namespace

HotkeyEditor::HotkeyEditor(Profile& profile, HotkeyRegistration& registration,
                           const HotkeyEditorPorts& ports, PanelView& view, UiTimers& timers,
                           HotkeyEditorHost& host)
    : profile_(profile),
      registration_(registration),
      ports_(ports),
      view_(view),
      timers_(timers),
      host_(host),
      list_(profile, registration) {
  std::vector<std::string> entries;
  for (const auto& function : kSystemFunctions) entries.emplace_back(function.list_entry);
  view_.SetItems(kFunctionList, entries);
  view_.SetText(kFunctionList, std::string(FindControl(kControls, kFunctionList)->caption));
}

void HotkeyEditor::SetKeyBox(std::string text) {
  key_box_ = std::move(text);
  view_.SetText(kKeyBox, key_box_);
}

void HotkeyEditor::Prefill(const HotkeyEditorPrefill& icon) {
  view_.SetText(kPathBox, icon.target);
  view_.SetText(kNameBox, icon.caption);
  pending_web_flag_ = icon.web_mark;
}

// ---- key capture --------------------------------------------------------------------------
// The steps run one after the other for every key, each seeing what the ones before it left:
// a Windows key's own steps come after the plain ones and overrule them.

void HotkeyEditor::OnKeyDown(int code, int mask) {
  mask &= kShiftMask | kCtrlMask | kAltMask;
  captured_key_code_ = std::to_string(code);
  if (mask != 0) {
    const ModifierState& state = ModifierStateFor(mask, false);
    captured_modifier_name_ = std::string(state.name);
    last_key_name_ = KeyName(code);
    SetKeyBox(std::string(state.prefix) + last_key_name_);
  }
  if (mask == 0 && !win_key_held_) {
    SetKeyBox(KeyName(code));
    captured_modifier_name_.clear();
  }
  if (IsWinKey(code)) {
    captured_modifier_name_ = "Win";
    win_key_held_ = true;
  }
  if (!win_key_held_) return;
  if (mask != 0) {
    const ModifierState& state = ModifierStateFor(mask, true);
    captured_modifier_name_ = std::string(state.name);
    last_key_name_ = KeyName(code);
    SetKeyBox(std::string(state.prefix) + last_key_name_);
  } else {
    last_key_name_ = KeyName(code);
    SetKeyBox(std::string(kWinOnly) + last_key_name_);
  }
}

void HotkeyEditor::OnKeyUp(int code, int mask) {
  mask &= kShiftMask | kCtrlMask | kAltMask;
  // A capture that ended on a key without a name is thrown away once every key is up.
  if (last_key_name_.empty() && mask == 0) {
    last_key_name_ = "1";
    SetKeyBox("");
    win_key_held_ = false;
  }
  if (IsWinKey(code)) win_key_held_ = false;
}

// ---- what the hotkey runs -----------------------------------------------------------------

void HotkeyEditor::OnWebAddressClicked() {
  const std::string answer = ports_.prompts.Input(std::string(kWebPrompt), std::string(kWebTitle),
                                                  std::string(kWebPreset));
  if (IsBlank(answer) || answer == kWebPreset) return;
  SetKeyBox("");
  view_.SetText(kNameBox, "");
  editing_existing_ = false;
  view_.SetText(kPathBox, answer);
  pending_web_flag_ = "1";
  view_.Focus(kKeyBox);
}

void HotkeyEditor::OnProgramClicked() {
  const auto chosen =
      ports_.prompts.ChooseFileFrom(std::string(kProgramFilter), std::string(kProgramDialogTitle),
                                    ports_.environment.ProgramFolder());
  host_.MoveMainWindowOutOfTopmost();
  if (!chosen || chosen->empty()) return;
  view_.SetText(kPathBox, *chosen);
  const auto listed = ports_.listing.Find(*chosen);
  view_.SetText(kNameBox, listed ? DerivedName(listed->name, *chosen) : std::string());
  SetKeyBox("");
  editing_existing_ = false;
  view_.Focus(kKeyBox);
  pending_web_flag_.clear();
}

void HotkeyEditor::OnPathClicked() {
  view_.SetEnabled(kPathBox, true);
  view_.Focus(kPathBox);
}

void HotkeyEditor::OnFunctionChosen(int position) {
  if (position < 0 || position >= static_cast<int>(kSystemFunctions.size())) return;
  function_position_ = position;
  editing_existing_ = false;
  SetKeyBox("");
  pending_web_flag_.clear();
  view_.Focus(kKeyBox);

  const SystemFunctionEntry& entry = kSystemFunctions[static_cast<std::size_t>(position)];
  switch (entry.function) {
    case SystemFunction::EndProcess: {
      view_.SetText(kNameBox, std::string(entry.title));
      const auto picked = host_.PickProcess(ListProcesses(ports_.processes));
      if (picked) view_.SetText(kPathBox, *picked);
      break;
    }
    case SystemFunction::PasteText:
      view_.SetText(kNameBox, std::string(entry.title));
      view_.SetText(kPathBox,
                    ports_.prompts.Input(std::string(kPastePrompt), std::string(entry.title), ""));
      break;
    default:
      view_.SetText(kPathBox, std::string(entry.code));
      view_.SetText(kNameBox, std::string(entry.title));
      break;
  }
  view_.SetEnabled(kPathBox, false);
}

// ---- the manager list ---------------------------------------------------------------------

void HotkeyEditor::OnManageClicked() {
  const std::string all = ReadProfile(kHotkeySection, kHotkeyCountKey, profile_);
  if (all.empty()) {
    ports_.prompts.Message(std::string(kNoHotkeysMessage), kProgramTitle, PromptIcon::Warning,
                           PromptButtons::Ok);
    return;
  }
  view_.SetVisible(kManageFrame, true);
  manager_shown_ = true;
  view_.Focus(kManageList);
  editing_existing_ = true;
  const int count = HotkeyCount(profile_);
  const std::vector<std::string> entries = list_.Entries(count);
  view_.SetItems(kManageList, entries);
  // A count that is no number lists nothing and is cleared like a count of 0.
  if (!ParseWhole(all) || count < 1) {
    WriteProfile(kHotkeySection, kHotkeyCountKey, "", profile_);
    view_.SetVisible(kManageFrame, false);
    manager_shown_ = false;
    editing_existing_ = false;
  }
  if (entries.empty()) return;
  view_.SelectItem(kManageList, 0);
  OnListSelected(0);
}

void HotkeyEditor::OnListSelected(int index) {
  if (index < 0) return;
  selected_hotkey_ = index + 1;
  const HotkeyRecordFields record = list_.Read(*selected_hotkey_);
  SetKeyBox(record.display_text);
  view_.SetText(kNameBox, record.title);
  captured_modifier_name_ = record.modifier_name;
  view_.SetText(kPathBox, record.target);
  captured_key_code_ = record.key_code;
  pending_web_flag_ = record.web_flag;
}

void HotkeyEditor::OnDeleteClicked() {
  if (!selected_hotkey_) return;
  const std::string title = ReadHotkeyField(profile_, *selected_hotkey_, HotkeyField::Title);
  std::string question = "是否删除 ";
  question.append(kQuote).append(title).append(kQuote).append(" 快捷键 ");
  question.append(kQuote).append(key_box_).append(kQuote);
  if (ports_.prompts.Message(question, std::string(kQuestionTitle), PromptIcon::Question,
                             PromptButtons::YesNo) != PromptAnswer::Yes) {
    return;
  }
  list_.Delete(*selected_hotkey_, HotkeyCount(profile_));
  OnManageClicked();
  // The marks say what the registration pass the delete asked for made of the records.
  timers_.Once(kMarksTimer, kMarksDelayMs, [this] { RefreshMarks(); });
}

void HotkeyEditor::RefreshMarks() {
  if (!manager_shown_) return;
  const int selected = view_.SelectedItem(kManageList);
  view_.SetItems(kManageList, list_.Entries(HotkeyCount(profile_)));
  if (selected >= 0) view_.SelectItem(kManageList, selected);
}

// ---- saving -------------------------------------------------------------------------------

void HotkeyEditor::OnSaveClicked() {
  if (key_box_.empty() || key_box_ == kWinOnly) {
    ports_.prompts.Message(std::string(kNoHotkeyMessage), kProgramTitle, PromptIcon::Warning,
                           PromptButtons::Ok);
    view_.Focus(kKeyBox);
    return;
  }
  if (view_.Text(kPathBox).empty()) {
    ports_.prompts.Message(std::string(kNoPathMessage), kProgramTitle, PromptIcon::Warning,
                           PromptButtons::Ok);
    return;
  }
  if (view_.Text(kNameBox).empty()) {
    ports_.prompts.Message(std::string(kNoNameMessage), kProgramTitle, PromptIcon::Warning,
                           PromptButtons::Ok);
    view_.Focus(kNameBox);
    return;
  }
  // What the settings file would give back cut is refused before anything is written.
  const auto too_long = [this](std::string_view what) {
    ports_.prompts.Message(ValueTooLongMessage(what), kProgramTitle, PromptIcon::Warning,
                           PromptButtons::Ok);
  };
  if (!FitsProfileValue(view_.Text(kPathBox))) {
    too_long("路径");
    OnPathClicked();  // the box opened for a shorter one, as the button 路径 opens it
    return;
  }
  if (!FitsProfileValue(view_.Text(kNameBox))) {
    too_long("名称");
    view_.Focus(kNameBox);
    return;
  }
  if (!ConfirmRegistrable()) {
    view_.Focus(kKeyBox);
    return;
  }

  host_.HideDialog();
  if (ReadProfile(kHotkeySection, kHotkeyCountKey, profile_).empty()) {
    WriteProfile(kHotkeySection, kHotkeyCountKey, "0", profile_);
  }
  if (editing_existing_ && selected_hotkey_) {
    SaveEdited(*selected_hotkey_);
  } else {
    SaveNew();
  }
  registration_.ArmTimer();
  editing_existing_ = false;
  pending_web_flag_.clear();
  host_.CloseDialog();
}

void HotkeyEditor::SaveEdited(int number) {
  BatchScope batch(profile_);
  WriteField(profile_, number, HotkeyField::ModifierName, captured_modifier_name_);
  WriteField(profile_, number, HotkeyField::KeyCode, captured_key_code_);
  WriteField(profile_, number, HotkeyField::Target, view_.Text(kPathBox));
  WriteField(profile_, number, HotkeyField::Title, view_.Text(kNameBox));
  WriteField(profile_, number, HotkeyField::WebFlag, pending_web_flag_);
  WriteField(profile_, number, HotkeyField::DisplayText, key_box_);
}

void HotkeyEditor::SaveNew() {
  const int k = HotkeyCount(profile_) + 1;
  const std::string number = std::to_string(k);
  BatchScope batch(profile_);
  WriteField(profile_, k, HotkeyField::ModifierName, captured_modifier_name_);
  WriteField(profile_, k, HotkeyField::KeyCode, captured_key_code_);
  WriteField(profile_, k, HotkeyField::Target, view_.Text(kPathBox));
  WriteField(profile_, k, HotkeyField::Title, view_.Text(kNameBox));
  WriteField(profile_, k, HotkeyField::WebFlag, pending_web_flag_);
  // The kind follows the list's position now, whatever filled the path box since.
  if (function_position_ >= 0) {
    switch (kSystemFunctions[static_cast<std::size_t>(function_position_)].function) {
      case SystemFunction::EndProcess:
        WriteField(profile_, k, HotkeyField::EndProcessFlag, "1");
        break;
      case SystemFunction::PasteText:
        WriteField(profile_, k, HotkeyField::PasteTextFlag, "1");
        break;
      case SystemFunction::SuspendHotkeys:
        WriteProfile(kHotkeySection, kToggleHotkeyNumberKey, number, profile_);
        break;
      default:
        break;
    }
  }
  WriteField(profile_, k, HotkeyField::DisplayText, key_box_);
  WriteProfile(kHotkeySection, kHotkeyCountKeyAsEditorWrites, number, profile_);
}

bool HotkeyEditor::ConfirmRegistrable() {
  const int modifiers = ModifierFlags(captured_modifier_name_);
  const auto code = ParseWhole(captured_key_code_);
  if (!code) return true;  // nothing the system could be asked about
  // The record being changed, or 0 (no record has that number) when one is added.
  const int own = editing_existing_ && selected_hotkey_ ? *selected_hotkey_ : 0;
  if (own != 0) {
    const HotkeyRecordFields saved = list_.Read(own);
    // An unchanged combination is no news; the list already marks it if it does not work.
    if (ModifierFlags(saved.modifier_name) == modifiers && ParseWhole(saved.key_code) == code) {
      return true;
    }
  }

  std::string question;
  const int count = HotkeyCount(profile_);
  for (int i = 1; i <= count && question.empty(); ++i) {
    if (i == own) continue;
    if (ModifierFlags(ReadHotkeyField(profile_, i, HotkeyField::ModifierName)) != modifiers) {
      continue;
    }
    if (ParseWhole(ReadHotkeyField(profile_, i, HotkeyField::KeyCode)) != code) continue;
    question = "热键“" + key_box_ + "”已被热键“" +
               ReadHotkeyField(profile_, i, HotkeyField::Title) +
               "”使用，两者只有一个能生效。仍然保存吗？";
  }
  if (question.empty()) {
    const auto holder = registration_.HolderOf(modifiers, *code);
    const bool ours = holder && own != 0 && *holder == own;
    if (ours || (!holder && registration_.CanRegister(modifiers, *code))) return true;
    question = "热键“" + key_box_ + "”已被其他程序或系统占用，无法注册。仍然保存吗？";
  }
  return ports_.prompts.Message(question, std::string(kQuestionTitle), PromptIcon::Question,
                                PromptButtons::YesNo) == PromptAnswer::Yes;
}

void HotkeyEditor::OnCancelClicked() { host_.CloseDialog(); }

// ---- opening and the options panel's switch -----------------------------------------------

void OpenHotkeyEditor(HotkeyEditorOpening& dialog, Profile& profile, std::string_view group,
                      int record) {
  dialog.MoveMainWindowOutOfTopmost();
  HotkeyEditor& editor = dialog.ShowHotkeyPanel();
  const IconRecord icon = IconStore(profile).ReadRecord(group, record);
  editor.Prefill({icon.target, icon.caption, icon.mark});
  dialog.ShowModal();
}

void HotkeysDisabledChanged(bool ticked, Profile& profile, HotkeyRegistration& registration,
                            PromptPort& prompts) {
  Settings settings(profile);
  if (ticked) {
    settings.Write(SettingsKey::Hotkeys, "0");
    registration.FreeAll(HotkeyCount(profile));
    static_cast<void>(registration.ApplyHotkey(1, "", HotkeyOperation::Del));
    return;
  }
  settings.Write(SettingsKey::Hotkeys, "1");
  registration.ArmTimer();
  prompts.Message(std::string(kHotkeysOnMessage), kProgramTitle, PromptIcon::Information,
                  PromptButtons::Ok);
}

const EventTable<HotkeyEditor>& HotkeyEditorEvents() {
  using namespace hotkey_editor;
  using enum ControlEvent;
  using M = HotkeyEditor;
  static const EventTable<M> rows = {
      On<&M::OnFunctionChosen, EventArg::Index>(kFunctionList, Select),
      On<&M::OnListSelected, EventArg::Index>(kManageList, Select),
      On<&M::OnWebAddressClicked>(kWebButton, Click),
      On<&M::OnProgramClicked>(kProgramButton, Click),
      On<&M::OnPathClicked>(kPathButton, Click),
      On<&M::OnManageClicked>(kManageButton, Click),
      On<&M::OnDeleteClicked>(kDeleteButton, Click),
      On<&M::OnSaveClicked>(kSaveButton, Click),
      On<&M::OnCancelClicked>(kCancelButton, Click),
  };
  return rows;
}

}  // namespace zevo
