// The text form format and its conversion to and from the binary form
// stream (FormBinary.h). Conversion needs no registered classes.
//
// The text is written as the class library writes it: lines end in CRLF;
// two spaces of indent per level; "object Name: TClass", "inherited ..." or
// "inline ..." (a nameless object is "object TClass"), then " [N]" for a
// child position; properties "Name = value"; child objects; "end".
// Values: integers in decimal; floats as FormFloat.h describes, singles with
// the suffix 's', currencies as the stored integer (value times 10000) with
// 'c', dates with 'd', doubles with 'f'; identifiers, False, True, nil;
// sets "[a, b]"; lists "(" with one item per line and ")" after the last;
// collections "<", then per item "item" (with " [N]" for an order index),
// its properties one level deeper and "end", and ">" after the last "end";
// binary data "{" with lines of 32 bytes (64 hexadecimal digits) one level
// deeper and "}" after the last. Strings: the characters ' ' to '~' except
// the quote go in quotes, every other character is #N (its byte for 8-bit
// strings, its UTF-16 code unit for wide and UTF-8 strings); a string of more
// than 64 characters starts on a new line one level deeper and is broken
// into lines of 64 characters, joined by " +".
//
// Text to binary: integers take the smallest integer type; a string whose
// characters are all below 256 becomes vaString (vaLString when longer than
// 255), any other vaWString; "Null" as a property's value is vaNull. A
// binary stream read back from text therefore has the same values but may
// differ in type from one made otherwise (an 8-bit integer stored as vaInt64,
// a vaUTF8String), and extended values keep the 16 digits of their text.
//
// Both conversions read one object from the input's position and leave what
// follows it unread; on an error they write nothing to Output. Errors:
// EParserError "... on line N" from text, EReadError "... at offset N" from
// binary (FormBinary.h).
#pragma once

#include "vcl/FormBinary.h"
#include "vcl/FormParser.h"
#include "vcl/Streams.h"

void ObjectTextToBinary(TStream* Input, TStream* Output);
void ObjectBinaryToText(TStream* Input, TStream* Output);

// What a stream holds from its position on, judged from its first bytes.
enum TStreamOriginalFormat { sofUnknown, sofBinary, sofText };
TStreamOriginalFormat TestStreamFormat(TStream* Stream);
