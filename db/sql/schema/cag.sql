-- Harmful agents and biological monitoring.
CREATE TABLE cag (
  cagcod   INTEGER NOT NULL,
  cagdsc1  VARCHAR(20),
  cagdsc2  VARCHAR(100),
  cagdsc3  VARCHAR(100),
  cagdsc4  VARCHAR(100),
  cagdsc5  VARCHAR(100),
  cagdsc6  VARCHAR(100),
  CONSTRAINT pk_cag PRIMARY KEY (cagcod)
);
