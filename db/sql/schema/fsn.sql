-- The workers left out of the GRRF file (opcao 0; 1 or no row: included), kept per connection until the
-- screen empties them: a commit elsewhere on the connection must not bring the excluded back.
CREATE GLOBAL TEMPORARY TABLE fsn (
  funemp  INTEGER DEFAULT 0 NOT NULL,
  funcod  INTEGER DEFAULT 0 NOT NULL,
  opcao   INTEGER DEFAULT 1 NOT NULL,
  CONSTRAINT pk_fsn PRIMARY KEY (funemp, funcod)
) ON COMMIT PRESERVE ROWS;
