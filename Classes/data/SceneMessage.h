// The overlay messages: when an overlay or popup is done it leaves a code here, and the scene
// below acts on it on its next frame and sets it back to 0. 0 means nothing is pending.
//   1 (detail -100)  the lottery settled; the map or shop redraws its counters
//   3                the pause or settings overlay was closed; the battle resumes
//   10 (amount -212) the house is revived
//   202, 203         the title page's gift popup in leave or return mode
//   212..228         an unlock gift was taken
//   301              the big-bomb tutorial was answered
// sceneMessageDetail -99901 marks the first win of level 1 (the next shop visit runs its guide).
#pragma once

extern int sceneMessage;
extern int sceneMessageAmount;
extern int sceneMessageDetail;
