/*
 * Reads the SDK_INT field of Android's Build.VERSION class through the native bridge at each call.
 */
#include "backend/cloud/AndroidVersion.h"

#include "platform/NativeBridge.h"

int AndroidVersion::SDK_INT() { return platform::Native().Call<int>("android.os.Build$VERSION", "SDK_INT"); }
