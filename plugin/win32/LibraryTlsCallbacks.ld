/* The TLS callbacks of the libraries linked into the module leave the loader's list, whose only callback is
   then the module's own, and gather in a table of their own that the module's callback runs through. */
SECTIONS
{
  .tlslibs BLOCK(__section_alignment__) :
  {
    zld_library_tls_callbacks = . ;
    KEEP (*(SORT(.CRT$XL[C-Y]*)))
    zld_library_tls_callbacks_end = . ;
  }
}
INSERT BEFORE .CRT;
