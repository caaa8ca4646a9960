/*
 * Defines the three shared message variables, all zero so nothing is pending.
 */
#include "SceneMessage.h"

int sceneMessage = 0;
int sceneMessageAmount = 0;
int sceneMessageDetail = 0;
