// Hands a plug-in's records to the host, in the layout that this host understands. The functions change the records
// that they are given, and the host keeps pointers into them for as long as the library is loaded.
#pragma once

#include <string>
#include <string_view>

#include "runtime/host_abi.h"

namespace plotwerk {

/// Flags of our own, for members that work in console programs only on hosts that are new enough.
/// `FixConsoleFlags` turns them into the host's.
inline constexpr Slot kConsoleSafeIfSupported = 0x40000;
inline constexpr Slot kConsoleOnlyIfSupported = 0x80000;

/// Opens the registration. The part name goes into the names of generated modules.
void MyPluginStart(const char* partName, const char* versionText);
/// Closes the registration.
inline void MyPluginEnde() {}

void MyREALRegisterClass(REALclassDefinition* definition);
void MyREALRegisterModule(REALmoduleDefinition* definition);
void MyREALRegisterInterface(REALinterfaceDefinition* definition);
void MyREALRegisterControl(REALcontrol* definition);
void MyREALRegisterMethod(REALmethodDefinition* method);

// Hosts from 2013 on take these two as a generated module of global methods.
void MyREALRegisterClassExtension(REALclassDefinition* extension);
void MyREALRegisterMethodArray(REALmethodDefinition* methods, int count);

void FixConsoleFlags(REALclassDefinition* definition);
void FixConsoleFlags(REALmoduleDefinition* definition);
void FixConsoleFlags(REALmethodDefinition* methods, int count = 1);

/// Makes the receiver the first parameter: "Width as integer" becomes "Width(extends ref as Picture) as integer".
std::string AddClassParameter(std::string_view declaration, std::string_view className);
/// The same for the assigning form: "Width(extends ref as Picture, assigns value as integer)".
std::string AddClassParameterAssign(std::string_view declaration, std::string_view className);

}  // namespace plotwerk
