#include "runtime/host_arrays.h"

#include "runtime/exceptions.h"

namespace plotwerk {

int REALGetArrayUBound(REALarrayStruct* array) {
    return array && theHost.getUpperBound.exists() ? theHost.getUpperBound(array) : -1;
}

bool checkArrayIndex(REALarrayStruct* array, int index) {
    if (!array || !theHost.getUpperBound.exists()) return false;
    const int64_t count = int64_t{REALGetArrayUBound(array)} + 1;
    if (index >= 0 && index < count) return true;
    RaiseOutOfBoundsException(index, 0, count, "index", nullptr);
    return false;
}

int REALGetArrayInt(REALarrayStruct* array, int index) {
    return checkArrayIndex(array, index) ? theHost.readIntArray(array, index) : 0;
}

REALstringStruct* REALGetArrayString(REALarrayStruct* array, int index) {
    return checkArrayIndex(array, index) ? theHost.readStringArray(array, index) : nullptr;
}

REALobjectStruct* REALGetArrayObject(REALarrayStruct* array, int index) {
    return checkArrayIndex(array, index) ? theHost.readObjectArray(array, index) : nullptr;
}

}  // namespace plotwerk
