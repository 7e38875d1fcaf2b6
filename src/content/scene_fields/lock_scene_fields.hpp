#pragma once
// The scene values level files may set on the lock controllers:
//
//   "components": {"LevelLockController": {"_levelToUnlock": 2, "_objectToOperate": "Workshop",
//                                          "_operateEvents": [{"activate": "Workshop/Banner"},
//                                                             {"deactivate": "Scaffold"}],
//                                          "_reverse": false, "_activateOnFirstLoad": true,
//                                          "_navigateOnFirstLoad": false, "_navigateWhenUnlocked": true,
//                                          "_showLevelLockUi": true, "_levelLockViewPrefab": "UI/LevelLock"},
//                  "QuestLockController": {"_questId": "find_key", "_showQuestLockUi": true,
//                                          "_questLockViewPrefab": "UI/QuestLock", ...the same shared
//                                          fields}}
//
// The level to unlock must be 1 or more; each operate event is one object naming its verb
// ("activate" or "deactivate") and the path of its target. Anything else is refused with a message
// naming the object, field and item, and the component keeps its value. An empty label prefab means
// no label.

namespace burrow {

// Safe to call more than once (later calls change nothing).
void RegisterLockSceneFields();

}  // namespace burrow
