/*
 * Holds the one set of notices, built on first use, once even when threads race.
 */
#include "profile/GameDataNotices.h"

GameDataNotices& GameDataNotices::Current() {
    static GameDataNotices notices;
    return notices;
}
