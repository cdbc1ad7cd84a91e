#pragma once
// Names one surface of an acoustic room: a wall or column by its number
// (from 1), the floor, the ceiling or the room's objects. The kinds keep the
// numbers of the Data Window's tree items.

enum class SurfaceKind { Wall = 0, Floor = 1, Ceiling = 2, Objects = 3, Column = 4 };

struct SurfaceRef {
  SurfaceKind kind = SurfaceKind::Wall;
  int number = 0;  // wall or column number from 1; unused for the others

  static SurfaceRef wall(int n) { return {SurfaceKind::Wall, n}; }
  static SurfaceRef column(int n) { return {SurfaceKind::Column, n}; }
  static SurfaceRef floor() { return {SurfaceKind::Floor, 0}; }
  static SurfaceRef ceiling() { return {SurfaceKind::Ceiling, 0}; }
  static SurfaceRef objects() { return {SurfaceKind::Objects, 0}; }
};
