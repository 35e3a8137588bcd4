// The drawing surface and laid-out text.
#include "draw/draw_area.h"
#include "draw/ttf_text.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addDrawArea(MethodTable& table) {
    const auto method = table.methodsOf<DrawArea>();
    table.addFunction("DrawArea.create", &DrawArea::create);
    method("DrawArea.destroy", &DrawArea::destroy);
    method("DrawArea.setSize", &DrawArea::setSize);
    method("DrawArea.resize", &DrawArea::resize);
    method("DrawArea.getWidth", &DrawArea::getWidth);
    method("DrawArea.getHeight", &DrawArea::getHeight);
    method("DrawArea.setClipRect", &DrawArea::setClipRect);
    method("DrawArea.setBgColor", &DrawArea::setBgColor);
    method("DrawArea.move", &DrawArea::move);
    method("DrawArea.rotate", &DrawArea::rotate);
    method("DrawArea.hFlip", &DrawArea::hFlip);
    method("DrawArea.vFlip", &DrawArea::vFlip);
    method("DrawArea.clone", &DrawArea::clone);
    method("DrawArea.pixel", &DrawArea::pixel);
    method("DrawArea.getPixel", &DrawArea::getPixel);
    method("DrawArea.hline", &DrawArea::hline);
    method("DrawArea.vline", &DrawArea::vline);
    method("DrawArea.line", &DrawArea::line);
    method("DrawArea.arc", &DrawArea::arc);
    method("DrawArea.rect", &DrawArea::rect);
    method("DrawArea.polygon", &DrawArea::polygon2);
    method("DrawArea.surface", &DrawArea::surface);
    method("DrawArea.sector", &DrawArea::sector);
    method("DrawArea.cylinder", &DrawArea::cylinder);
    method("DrawArea.circle", &DrawArea::circle);
    method("DrawArea.fill", &DrawArea::fill);
    method("DrawArea.fill2", &DrawArea::fill2);
    method("DrawArea.text", &DrawArea::text);
    method("DrawArea.text2", &DrawArea::text2);
    method("DrawArea.text3", &DrawArea::text3);
    method("DrawArea.text4", &DrawArea::text4);
    method("DrawArea.close", &DrawArea::close);
    method("DrawArea.merge", &DrawArea::merge);
    method("DrawArea.tile", &DrawArea::tile);
    method("DrawArea.setSearchPath", &DrawArea::setSearchPath);
    method("DrawArea.loadGIF", &DrawArea::loadGIF);
    method("DrawArea.loadPNG", &DrawArea::loadPNG);
    method("DrawArea.loadJPG", &DrawArea::loadJPG);
    method("DrawArea.loadWMP", &DrawArea::loadWMP);
    method("DrawArea.load", &DrawArea::load);
    method("DrawArea.rAffineTransform", &DrawArea::rAffineTransform);
    method("DrawArea.affineTransform", &DrawArea::affineTransform);
    method("DrawArea.sphereTransform", &DrawArea::sphereTransform);
    method("DrawArea.hCylinderTransform", &DrawArea::hCylinderTransform);
    method("DrawArea.vCylinderTransform", &DrawArea::vCylinderTransform);
    method("DrawArea.vTriangleTransform", &DrawArea::vTriangleTransform);
    method("DrawArea.hTriangleTransform", &DrawArea::hTriangleTransform);
    method("DrawArea.shearTransform", &DrawArea::shearTransform);
    method("DrawArea.waveTransform", &DrawArea::waveTransform);
    method("DrawArea.out", &DrawArea::out);
    method("DrawArea.outGIF", overload<const char*>(&DrawArea::outGIF));
    method("DrawArea.outPNG", overload<const char*>(&DrawArea::outPNG));
    method("DrawArea.outJPG", overload<const char*, int>(&DrawArea::outJPG));
    method("DrawArea.outWMP", overload<const char*>(&DrawArea::outWMP));
    method("DrawArea.outBMP", overload<const char*>(&DrawArea::outBMP));
    method("DrawArea.outGIF2", overload<>(&DrawArea::outGIF));
    method("DrawArea.outPNG2", overload<>(&DrawArea::outPNG));
    method("DrawArea.outJPG2", overload<int>(&DrawArea::outJPG));
    method("DrawArea.outWMP2", overload<>(&DrawArea::outWMP));
    method("DrawArea.outBMP2", overload<>(&DrawArea::outBMP));
    method("DrawArea.setPaletteMode", &DrawArea::setPaletteMode);
    method("DrawArea.setDitherMethod", &DrawArea::setDitherMethod);
    method("DrawArea.setTransparentColor", &DrawArea::setTransparentColor);
    method("DrawArea.setAntiAliasText", &DrawArea::setAntiAliasText);
    method("DrawArea.setAntiAlias", &DrawArea::setAntiAlias);
    method("DrawArea.setInterlace", &DrawArea::setInterlace);
    method("DrawArea.setColorTable", overload<IntArray, int>(&DrawArea::setColorTable));
    method("DrawArea.getARGBColor", &DrawArea::getARGBColor);
    method("DrawArea.getARGBColor2", &DrawArea::getARGBColor2);
    method("DrawArea.dashLineColor", &DrawArea::dashLineColor);
    method("DrawArea.patternColor", overload<IntArray, int, int, int>(&DrawArea::patternColor));
    method("DrawArea.patternColor2", &DrawArea::patternColor2);
    method("DrawArea.gradientColor", &DrawArea::gradientColor);
    method("DrawArea.gradientColor2", &DrawArea::gradientColor2);
    method("DrawArea.halfColor", &DrawArea::halfColor);
    method("DrawArea.setDefaultFonts", &DrawArea::setDefaultFonts);
    method("DrawArea.setFontTable", &DrawArea::setFontTable);
    method("DrawArea.reduceColors", &DrawArea::reduceColors);
    method("DrawArea.linearGradientColor", &DrawArea::linearGradientColor);
    method("DrawArea.linearGradientColor2", &DrawArea::linearGradientColor2);
    method("DrawArea.radialGradientColor", &DrawArea::radialGradientColor);
    method("DrawArea.radialGradientColor2", &DrawArea::radialGradientColor2);
    method("DrawArea.enableVectorOutput", &DrawArea::enableVectorOutput);
    method("DrawArea.outSVG", overload<const char*, const char*>(&DrawArea::outSVG));
    method("DrawArea.outSVG2", &DrawArea::outSVG2);
    method("DrawArea.adjustBrightness", &DrawArea::adjustBrightness);
    method("DrawArea.initDynamicLayer", &DrawArea::initDynamicLayer);
    method("DrawArea.removeDynamicLayer", &DrawArea::removeDynamicLayer);
}

void addTTFText(MethodTable& table) {
    const auto method = table.methodsOf<TTFText>();
    method("TTFText.getWidth", &TTFText::getWidth);
    method("TTFText.getHeight", &TTFText::getHeight);
    method("TTFText.getLineHeight", &TTFText::getLineHeight);
    method("TTFText.getLineDistance", &TTFText::getLineDistance);
    method("TTFText.draw", overload<int, int, int, int>(&TTFText::draw));
    method("TTFText.destroy", overload<>(&TTFText::destroy));
}

}  // namespace

void bindDrawing(MethodTable& table) {
    addDrawArea(table);
    addTTFText(table);
}

}  // namespace plotwerk::script
