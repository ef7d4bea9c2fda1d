// The layouts of the shell's windows. Each builder creates its window tree under the canvas and
// sets the window fields of its manager; the managers' links to each other are set in app/.
#pragma once

class AlbumManager;
class EndingManager;
class ExitGame;
class GameObject;
class MainManger;
class OptionManager;
class Scene;
class SoundManager;
class TitleManager;
class TutorialMagager;

// The title window with its logo, start popup, warning, exit popup and update notice.
void BuildTitleView(Scene& scene, TitleManager& titleM, ExitGame& exitGame);
// The main window: room, heroine, name and calendar, the menu buttons, the start tips and the
// sickness and rent popups.
void BuildMainView(Scene& scene, MainManger& mainM, TutorialMagager& tutorM);
// The planner's tips: a layer over the planner window `planner`, shown by the planner's first
// opening in a new run.
void BuildScheduleTutorialView(Scene& scene, GameObject* planner, TutorialMagager& tutorM);
// The money and premium-currency buttons of the main window `window`.
void BuildMoneyButtons(Scene& scene, GameObject* window);
// The options window and its coupon and credits popups (inside the main window).
void BuildOptionView(Scene& scene, OptionManager& optionM, SoundManager& soundM);
// The opening dialogue and the name input.
void BuildOpeningView(Scene& scene, MainManger& mainM);
// The ending window and the result table.
void BuildEndingView(Scene& scene, EndingManager& endingM);
// The album's windows over the title, and their pictures.
void BuildAlbumView(Scene& scene, AlbumManager& albumM);
