CREATE TABLE oco (
  ocoemp  INTEGER NOT NULL,
  ococod  INTEGER NOT NULL,
  ocodsc  VARCHAR(100),
  CONSTRAINT pk_oco PRIMARY KEY (ocoemp, ococod)
);
