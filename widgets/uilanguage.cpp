/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "widgets/uilanguage.h"

UILanguage::~UILanguage() = default;
