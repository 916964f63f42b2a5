// The run of one scheduled entry and the walk over the pages it links to.
