-- Transport vouchers.
CREATE TABLE vtr (
  vtremp  INTEGER NOT NULL,
  vtrcod  INTEGER NOT NULL,
  vtretr  INTEGER NOT NULL,
  vtrlin  INTEGER NOT NULL,
  vtrmac  DATE NOT NULL,
  vtrqdv  INTEGER DEFAULT 0 NOT NULL,
  vtrnet  VARCHAR(40),
  vtriti  VARCHAR(60),
  vtrqtd  INTEGER DEFAULT 0 NOT NULL,
  vtruni  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vtrtot  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vtrcta  VARCHAR(30),
  CONSTRAINT pk_vtr PRIMARY KEY (vtremp, vtrcod, vtrmac, vtretr, vtrlin)
);
