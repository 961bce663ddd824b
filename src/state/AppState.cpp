/*
 * Holds the single AppState, a local static built on first use.
 */
#include "AppState.h"

AppState &appState()
{
    static AppState state;
    return state;
}
