/* The script interface: every operation of the engine by name, for bindings to other languages.
 *
 * Values stay in the binding's own representation; the engine reads and stores them through a VarConverter. Engine
 * objects travel as texts such as "$$pointer$$P7XYChart@55d0c8a2c2c0", and a null argument as "$$pointer$$null". A null
 * result has the address 0, and is not taken back. The address in such a text is trusted, so a binding must not let
 * untrusted code make one up.
 */
#ifndef PLOTWERK_SCRIPT_H
#define PLOTWERK_SCRIPT_H

#include "plotwerk/handles.h"

/* The functions that return int answer non-zero for success. What a read function lends, the engine copies and gives
 * back at once through the release function; an array of no elements is not given back. */
typedef struct VarConverter {
    int (*readReal)(void* value, double* real);
    int (*readInteger)(void* value, int* integer);
    int (*readBoolean)(void* value, int* truth);
    int (*readText)(void* value, char** text);
    int (*releaseText)(char* text);
    int (*readTexts)(void* value, char*** texts, int* count);
    int (*releaseTexts)(char** texts, int count);
    int (*readReals)(void* value, double** reals, int* count);
    int (*releaseReals)(double* reals, int count);
    int (*readIntegers)(void* value, int** integers, int* count);
    int (*releaseIntegers)(int* integers, int count);

    /* These copy what they are given. A text may be null. */
    int (*storeReal)(double real, void* place);
    int (*storeInteger)(int integer, void* place);
    int (*storeBoolean)(bool truth, void* place);
    int (*storeText)(const char* text, void* place);
    int (*storeBytes)(const char* bytes, int length, void* place);
    int (*storeReals)(const double* reals, int count, void* place);
} VarConverter;

enum { PLOTWERK_MESSAGE_SIZE = 64 };

/* Runs the operation that values[0] names, such as "XYChart.addBarLayer" or "chartTime". A method's receiver follows
 * the name, then come all the arguments. The result, if there is one, goes to `result` unless that is null. On failure
 * `message`, which has room for PLOTWERK_MESSAGE_SIZE bytes, says why. */
PLOTWERK_API bool runMethod(VarConverter* access, int count, void** values, void* result, char* message);

/* Whether an object of the type name `given`, such as "P7XYChart", can be converted to its base `wanted`. */
PLOTWERK_API bool canCast(const char* wanted, const char* given);
/* The address of that base; null when there is none. */
PLOTWERK_API void* autoCastPtr(const char* wanted, const char* given, void* address);

#endif
