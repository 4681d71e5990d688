// Placeholder translation unit until the frame host lands.
namespace Platform::Testing {}
