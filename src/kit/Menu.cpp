#include "kit/Menu.h"

#include <algorithm>

#include "kit/Editing.h"
#include "kit/Frame.h"

namespace tw {

namespace {

void LoadMenuTexts(Session& s, const MenuTable& table) {
  MenuTexts& menu = s.menu;
  menu.frame_label = table.frame_label;
  menu.title = table.title;
  menu.prompt = table.prompt;
  for (std::size_t i = 0; i < table.items.size() && i + 1 < menu.items.size(); ++i)
    menu.items[i + 1] = table.items[i];
}

const MenuChoice* FindChoice(const MenuTable& table, const std::string& key) {
  auto it = std::find_if(table.choices.begin(), table.choices.end(),
                         [&](const MenuChoice& choice) { return choice.key == key; });
  return it == table.choices.end() ? nullptr : &*it;
}

}  // namespace

void ShowMenu(Session& s) {
  TextScreen& screen = s.screen();
  MenuTexts& menu = s.menu;
  screen.Clear();
  if (s.page_flip) screen.SetDrawPage(menu.flip_toggle);
  DrawFrame(s);

  if (menu.items[2].starts_with("2. Pay")) {
    screen.SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
    WriteAt(s, 2, 29, menu.notice);
    screen.SetColors(s.colors.normal_fg, s.colors.normal_bg);
  }
  screen.SetCursorVisible(false);
  WriteAt(s, 6, 29, menu.title);
  WriteAt(s, 9, 29, menu.prompt);
  for (int i = 1; i <= 8; ++i) WriteAt(s, 10 + i, 29, menu.items[i]);
  WriteAt(s, 21, 28, "[ ] Make a selection, then press ENTER key");
  for (int i = 3; i <= 8; ++i) menu.items[i].clear();

  if (s.page_flip) {
    screen.SetShownPage(screen.draw_page());
    menu.flip_toggle = 1 - menu.flip_toggle;
  }
  EditForm(s, FormTable::kMenuChoice);
}

Destination RunMenu(Session& s, const MenuTable& table) {
  for (;;) {
    LoadMenuTexts(s, table);
    ShowMenu(s);
    ChoiceResult result = kShowMenuAgain;
    for (;;) {
      const bool shown = !table.before_choice || table.before_choice(s);
      const MenuChoice* choice = FindChoice(table, s.value(1));
      if (choice == nullptr && !shown) break;
      if (choice == nullptr) {
        ReEditForm(s);
        continue;
      }
      result = choice->run(s);
      break;
    }
    if (result) return *result;
  }
}

}  // namespace tw
