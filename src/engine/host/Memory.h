#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>

/// Memory that has run out is told as such, whichever part of the game first meets it: a library that cannot allocate
/// often says so in words of its own (a sound that is "not mono or stereo", a display without OpenGL, a thread that
/// cannot start), which would send the player after a fault that is not there.
namespace Memory {

/// Whether a block as large as the game may ask for at any moment cannot be had now: under a limit such as
/// `ulimit -v`, or on a machine whose memory is spent.
bool IsShort();

/// What a software GL driver may take of the address space at once, with a thread for each processor, while it makes
/// a context or compiles the first shaders. One that meets the end of the address space there may corrupt its own
/// memory rather than fail, so the game makes sure of this much first.
inline constexpr std::size_t DriverReserve = std::size_t(1) << 30;

/// Whether that much address space can be had now, as a library reserves it for its threads before it uses it.
bool HasRoomFor(std::size_t bytes);

/// What the player is told, with the limit on memory if one is set.
std::string RanOutMessage();

/// The message for an exception that ends the game: its own, unless it is std::bad_alloc or memory is short now.
std::string Explain(const std::exception& error);

/// From now on an exception that nothing catches, as one thrown on a thread of a library, ends the game with the
/// message above, in the log and in the box, rather than an abort, when it is std::bad_alloc or memory is short.
/// `lastSave` is tried first, if the exception is the calling thread's, which must be the one that changes what is
/// saved: another thread's could come halfway through a change. Whatever it throws is passed over, since a save that
/// fails for want of memory leaves the file as it was, whole.
void EndCleanlyWhenItRunsOut(std::function<void()> lastSave = {});

}  // namespace Memory
