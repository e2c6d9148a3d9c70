/*
 * Holds the about box's texts as arrays encoded at compile time; each call decodes its array
 * afresh and returns a separate string.
 */
#include "ZORAboutTexts.h"

namespace {
constexpr auto kTitle = EncodeAboutText("About ZOR Menus");
constexpr auto kBody = EncodeAboutText(
    "Owner-drawn menus for the form designer:\n"
    "main, popup, form and application menus\n"
    "with fonts, pictures and side bars.\n"
    "Version 3.0");
constexpr auto kLink = EncodeAboutText("zormenus.example.org");
}  // namespace

std::string AboutTitleText() { return DecodeAboutText(kTitle); }
std::string AboutBodyText() { return DecodeAboutText(kBody); }
std::string AboutLinkText() { return DecodeAboutText(kLink); }
